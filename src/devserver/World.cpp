/*
 * Reads two content files from one folder and answers lookups in what they hold. The getters that
 * return a reference go through `known`, which turns a missing row into a `Refusal`, so callers
 * need no check of their own; `level` and `eventOf` give null instead. What they return points
 * into this object's members and lives only as long as it does. `makeCard` reaches a level by
 * repeating `enchant`, so both follow the same growth.
 */
#include "devserver/World.h"

#include "base/Files.h"
#include "devserver/Lists.h"

namespace tarrowind::devserver {

using proto::CardTemplateTO;
using proto::CharacterCardTO;

namespace {

// Rows are matched by their `id` unless the caller names another field, as `encounter` does with
// `locationId`. The kind only words the message, such as "unknown card x".
template <class Row>
const Row& known(const proto::List<Row>& rows, const std::string& id, const char* kind,
                 proto::Text Row::*field = &Row::id)
{
    const Row* row = findRow(rows, field, id);
    if (!row)
        throw Refusal("unknown " + std::string(kind) + " " + id);
    return *row;
}

} // namespace

void require(bool condition, const std::string& reason)
{
    if (!condition)
        throw Refusal(reason);
}

// A `ClockRefusal` is also a `Refusal`, so code that treats the two differently must catch this
// one first.
void requireByTheClock(bool condition, const std::string& reason)
{
    if (!condition)
        throw ClockRefusal(reason);
}

World::World(const std::filesystem::path& contentFolder)
    : _content(proto::decode<proto::GameContentTO>(asText(readWholeFile(contentFolder / "gameContent.bin")))),
      _server(proto::decode<proto::ServerWorld>(asText(readWholeFile(contentFolder / "serverWorld.bin"))))
{
    // Expressions are built once here, and `formulas` only searches them. Of two formulas with one
    // name, `emplace` keeps the first.
    for (const auto& formula : _content.formula)
        _formulas.emplace(formula.name, formula);
}

const CardTemplateTO& World::card(const std::string& id) const
{
    return known(_content.cards, id, "card");
}

const proto::SkillTemplateTO& World::skill(const std::string& id) const
{
    return known(_content.skills, id, "skill");
}

const proto::LeaderSkillTemplateTO& World::leaderSkill(const std::string& id) const
{
    return known(_content.leaderSkills, id, "leader skill");
}

const proto::ResourceCostTO& World::resource(const std::string& id) const
{
    return known(_content.resources, id, "resource");
}

const proto::TarotTemplateTO& World::tarot(const std::string& id) const
{
    return known(_content.tarots, id, "tarot card");
}

const proto::LocationTO& World::location(const std::string& id) const
{
    return known(_content.locations, id, "location");
}

const proto::ShopProductTO& World::product(const std::string& id) const
{
    return known(_content.shopProductTO, id, "product");
}

const proto::CardCollectionTO& World::collection(const std::string& id) const
{
    return known(_content.cardCollections, id, "collection");
}

const proto::PlayerPreset& World::preset(const std::string& id) const
{
    return known(_server.presets, id, "preset");
}

const proto::Encounter& World::encounter(const std::string& locationId) const
{
    return known(_server.encounters, locationId, "location", &proto::Encounter::locationId);
}

// The card's own order decides: the first of its patterns that covers the level wins. A listed id
// without a row refuses at once, even if a later pattern would fit.
const proto::EnchantPatternTemplateTO& World::enchantPattern(const CardTemplateTO& card, int level) const
{
    for (const auto& id : card.enchantPatterns) {
        const auto& pattern = known(_content.enchantPatterns, id, "enchant pattern");
        if (rules::coversLevel(pattern, level))
            return pattern;
    }
    throw Refusal(card.id + " has no enchant pattern for level " + std::to_string(level));
}

const proto::PlayerLevelTemplateTO* World::level(int level) const
{
    return findRow(_content.playerLevels, &proto::PlayerLevelTemplateTO::level, level);
}

const proto::TimedLocationTO* World::eventOf(const std::string& locationId) const
{
    for (const auto& event : _content.timedLocations) {
        if (contains(event.locationIds, locationId))
            return &event;
    }
    return nullptr;
}

bool World::hasLanguage(const std::string& language) const
{
    return findRow(_content.langTexts, &proto::LangTO::lang, language) != nullptr;
}

rules::FormulaLookup World::formulas() const
{
    // The lookup holds `this`, so it must not outlive the world. The spelled-out return type hands
    // back a reference instead of a copy. An unknown name throws `std::out_of_range`, which a
    // handler for `Refusal` does not catch.
    return [this](std::string_view name) -> const rules::FormulaExpression& {
        const auto formula = _formulas.find(name);
        if (formula == _formulas.end())
            throw std::out_of_range("No formula " + std::string(name));
        return formula->second;
    };
}

// A card starts at level 1, so level 3 takes two enchants and a level of 1 or less takes none. A
// level above the card's highest is refused by `enchant`.
CharacterCardTO World::makeCard(int id, const std::string& refId, int level) const
{
    CharacterCardTO made{.id = id, .refId = card(refId).id, .level = 1};
    while (made.level < level)
        enchant(made);
    return made;
}

void World::enchant(CharacterCardTO& owned) const
{
    const CardTemplateTO& base = card(owned.refId);
    // Both this check and the pattern lookup come before the first write, so a refusal leaves the
    // card as it was. A template without a highest level counts as 0, which refuses a level 1
    // card. The pattern is the one for the level the card has now, not the one it reaches.
    require(owned.level < base.maxLevel.value_or(0), owned.refId + " is at its highest level");
    const rules::CardGrowth growth =
        rules::grown({owned.level, owned.bonusAttack, owned.bonusDefence, owned.bonusHealth, owned.bonusSpeed}, base,
                     enchantPattern(base, owned.level));
    owned.level = growth.level;
    owned.bonusAttack = growth.bonusAttack;
    owned.bonusDefence = growth.bonusDefence;
    owned.bonusHealth = growth.bonusHealth;
    owned.bonusSpeed = static_cast<float>(growth.bonusSpeed);
}

} // namespace tarrowind::devserver
