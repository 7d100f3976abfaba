#pragma once

#include "base/Object.h"
#include "game/model/cards/RaceEnum.h"
#include "game/model/cards/Resource.h"
#include "proto/Cards.h"
#include "proto/Forward.h"
#include "rules/CardGrowth.h"

#include <vector>

namespace tarrowind {

class LeaderSkillVO;
class Skill;

/// One card over its content template: owned, just won, an enemy, or a copy for a preview.
class CharacterCard : public Object {
public:
    /// A fresh card of level 1. Throws for an id that the content lacks.
    explicit CharacterCard(std::string_view refId, int id = 0);

    static std::shared_ptr<CharacterCard> cardFromTO(const proto::CharacterCardTO& card);
    static std::shared_ptr<CharacterCard> cardFromRewardTO(const proto::BattleRewardTO& reward);
    static std::shared_ptr<CharacterCard> cardFromDailyReward(std::string_view refId, int id);

    int id() const { return _id; }
    const proto::CardTemplateTO& cardTemplate() const { return *_kind.cardTemplate; }
    const proto::Text& getRefId() const { return cardTemplate().id; }
    /// The text id of `name()`.
    const proto::Text& templateName() const { return cardTemplate().name; }
    std::string name() const;
    const proto::Text& graphicId() const { return cardTemplate().graphicId; }
    std::string weaponEffectId() const { return std::string(proto::textOr(cardTemplate().weaponEffect)); }
    int moveSpeed() const { return cardTemplate().moveSpeed.value_or(0); }
    RaceEnum race() const { return _kind.race; }
    bool isRanged() const;

    /// Null for a card without one.
    const Skill* skill() const { return _kind.skill; }
    const LeaderSkillVO* leaderSkill() const { return _kind.leaderSkill; }
    bool hasLeaderSkill() const { return _kind.leaderSkill != nullptr; }

    int getLevel() const { return _growth.level; }
    int maxLevel() const { return cardTemplate().maxLevel.value_or(0); }
    int getAttack() const;
    int getDefence() const;
    int getHealth() const;
    /// Seconds between normal attacks: less is better.
    double getSpeed() const { return cardTemplate().speed + _growth.bonusSpeed; }

    /// Raises the card one level and returns what that costs. Throws rule errors 408 and 409, unchanged.
    std::vector<Resource> enchant();
    void enchantToLevel(int targetLevel);
    /// What reaching the present level costs.
    std::vector<Resource> getEnchantmentCosts() const { return costsOfLevel(getLevel()); }
    /// A copy that is one level higher.
    std::shared_ptr<CharacterCard> enchantedCardStatsClone() const;

    /// Becomes a fresh card of the next stage, if there is one, and keeps its id.
    void evolve();
    /// Empty for a card that cannot be sold.
    std::vector<Resource> sellPrices() const;

    /// Writes the id, template id, level and bonuses, and leaves the other fields alone.
    proto::CharacterCardTO& populateToTO(proto::CharacterCardTO& card) const;

private:
    /// What follows from the template alone, with the edition of the content that holds it.
    struct Kind {
        std::shared_ptr<const void> edition;
        const proto::CardTemplateTO* cardTemplate;
        const Skill* skill;
        const LeaderSkillVO* leaderSkill;
        RaceEnum race;
    };

    static Kind kindOf(std::string_view refId);
    const proto::EnchantPatternTemplateTO& patternOfLevel(int level) const;
    std::vector<Resource> costsOfLevel(int level) const;

    int _id;
    Kind _kind;
    rules::CardGrowth _growth;
};

using CharacterCards = std::vector<std::shared_ptr<CharacterCard>>;

} // namespace tarrowind
