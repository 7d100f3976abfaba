#pragma once

#include "proto/CharacterCard.h"
#include "proto/GameContent.h"
#include "proto/World.h"
#include "rules/CardGrowth.h"
#include "rules/formula/FormulaExpression.h"

#include <filesystem>
#include <map>
#include <stdexcept>

namespace tarrowind::devserver {

/// A request or an audit record that the rules do not allow. Nothing of it is applied.
class Refusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A refusal on the ground of the server's time: an event not running, a sale not on, today's reward claimed. A game
/// that has not yet heard of a move of the server's clock judged such a request by the time before it.
class ClockRefusal : public Refusal {
public:
    using Refusal::Refusal;
};

/// Throws a `Refusal` with the reason unless the condition holds.
void require(bool condition, const std::string& reason);

/// The same for a condition of the server's time, with a `ClockRefusal`.
void requireByTheClock(bool condition, const std::string& reason);

/// The compiled content. A lookup of an unknown id throws a `Refusal`.
class World {
public:
    explicit World(const std::filesystem::path& contentFolder);

    const proto::GameContentTO& content() const { return _content; }
    const proto::ServerWorld& server() const { return _server; }
    const proto::GlobalSettingTO& settings() const { return *_content.globalSetting; }

    const proto::CardTemplateTO& card(const std::string& id) const;
    const proto::SkillTemplateTO& skill(const std::string& id) const;
    const proto::LeaderSkillTemplateTO& leaderSkill(const std::string& id) const;
    const proto::EnchantPatternTemplateTO& enchantPattern(const proto::CardTemplateTO& card, int level) const;
    const proto::ResourceCostTO& resource(const std::string& id) const;
    const proto::TarotTemplateTO& tarot(const std::string& id) const;
    const proto::LocationTO& location(const std::string& id) const;
    const proto::Encounter& encounter(const std::string& locationId) const;
    const proto::ShopProductTO& product(const std::string& id) const;
    const proto::CardCollectionTO& collection(const std::string& id) const;
    const proto::PlayerPreset& preset(const std::string& id) const;
    /// Null above the last level.
    const proto::PlayerLevelTemplateTO* level(int level) const;
    /// The timed location that opens this location, or null.
    const proto::TimedLocationTO* eventOf(const std::string& locationId) const;
    bool hasLanguage(const std::string& language) const;
    rules::FormulaLookup formulas() const;

    /// A card as enchanting would have made it at that level.
    proto::CharacterCardTO makeCard(int id, const std::string& refId, int level) const;
    void enchant(proto::CharacterCardTO& card) const;

private:
    proto::GameContentTO _content;
    proto::ServerWorld _server;
    std::map<std::string, rules::FormulaExpression, std::less<>> _formulas;
};

} // namespace tarrowind::devserver
