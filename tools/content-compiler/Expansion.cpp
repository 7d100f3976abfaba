/*
 * Turns the merged data files into full game and server content by filling what the authors left
 * out. Heroes become one card for each stage, places split into a location for the game and an
 * encounter for the server, and sales become hidden copies of products. An expander works on its
 * own copies of the hand-written rows and adds to them in a fixed order, because later steps
 * search the rows that earlier ones made. Mistakes go into the caller's list and the work carries
 * on, so that one run finds several.
 */
#include "content-compiler/Expansion.h"

#include "content-compiler/Tables.h"

#include <fmt/core.h>

#include <algorithm>

namespace tarrowind::contentcompiler {

using namespace proto;

namespace {

constexpr int FRONT_PARALLAX_WIDTH = 3200;
constexpr int QUICK_COMBAT_COINS_PER_ENERGY = 25;

// A value written in the data files wins over the default.
void fillIfEmpty(Text& field, std::string_view value)
{
    if (field.empty())
        field = value;
}

// The first stage keeps the bare id: "knight" has the stages "knight", "knight_2" and "knight_3".
std::string stageId(const HeroSource& hero, int stage)
{
    return stage == 1 ? hero.id.str() : fmt::format("{}_{}", hero.id, stage);
}

// Both bounds of a band count by their lower end: 50 to 99 is high, 20 to 49 medium, and 19 or
// less low.
std::string chanceTextId(int percent)
{
    if (percent >= 100)
        return "chanceCertain";
    if (percent >= 50)
        return "chanceHigh";
    return percent >= 20 ? "chanceMedium" : "chanceLow";
}

// A reward type without a counterpart gives nothing, and `listDrop` then leaves the drop out of
// the location's description, while the encounter still holds it.
std::optional<ChanceRewardTypeTO> listedType(BattleRewardTypeTO type)
{
    switch (type) {
    case BattleRewardTypeTO::Card: return ChanceRewardTypeTO::TypeCard;
    case BattleRewardTypeTO::Resource: return ChanceRewardTypeTO::TypeResource;
    case BattleRewardTypeTO::Tarot: return ChanceRewardTypeTO::TypeTarot;
    case BattleRewardTypeTO::Gems: return ChanceRewardTypeTO::TypeGems;
    default: return std::nullopt;
    }
}

// Good for one run, since `run` moves the finished content out. The source is read through a
// reference and stays unchanged.
class Expander {
public:
    Expander(const ContentSource& source, std::vector<Problem>& problems)
        : _source(source), _problems(problems), _game(source.game.value_or({})), _server(source.world.value_or({}))
    {
    }

    CompiledWorld run()
    {
        // The order matters. Hero cards must exist before cards are completed, and before places
        // look up the cards that they drop. Sales come after the names, so that a sale copies a
        // product whose name key is already filled.
        for (const auto& hero : _source.heroes)
            addHero(hero);
        for (auto& card : _game.cards)
            completeCard(card);
        for (const auto& place : _source.places)
            addPlace(place);
        completeSkills();
        completeDialogues();
        completeNames();
        for (const auto& sale : _source.sales)
            addSale(sale);
        // These three tables replace whatever the data files gave for them.
        _game.playerLevels = playerLevels();
        _game.dailyRewards = dailyCalendar(_source.dailyWeek);
        _game.leaderboardRankMonths = rankBands(_source.legendCards);
        return {std::move(_game), std::move(_server)};
    }

private:
    // Reports an unknown class itself, so callers only need to skip their work on null. The
    // pointer leads into the source and is not owned.
    const ClassSource* findClass(const std::string& job)
    {
        const auto found = std::ranges::find(_source.classes, job, &ClassSource::job);
        if (found != _source.classes.end())
            return &*found;
        _problems.push_back({job, fmt::format("there is no class \"{}\"", job)});
        return nullptr;
    }

    void addHero(const HeroSource& hero)
    {
        // Looked up before the rarity is judged, so that a hero with both mistakes has both
        // reported.
        const ClassSource* base = findClass(hero.job);
        const int stages = hero.stages.value_or(1);
        // Each stage is one rarity higher. A hero of rarity 3 with 3 stages ends at 5, so the
        // rarity table needs at least 5 rows; the test below keeps `heroStage` inside that table.
        const int maxRarity = hero.rarity + stages - 1;
        if (hero.rarity < 1 || maxRarity > std::ssize(_source.rarities))
            _problems.push_back({hero.id, fmt::format("\"{}\" has a stage of no known rarity", hero.id)});
        else if (base) {
            for (int stage = 1; stage <= stages; ++stage)
                _game.cards.push_back(heroStage(hero, *base, stage, maxRarity));
        }
    }

    // Expects a stage whose rarity has a row, as `addHero` has made sure; otherwise `at` throws.
    CardTemplateTO heroStage(const HeroSource& hero, const ClassSource& base, int stage, int maxRarity) const
    {
        // Stage 2 of a hero of rarity 3 has 4 stars and reads row 3, since the rows count from 0.
        const int stars = hero.rarity + stage - 1;
        const RaritySource& rarity = _source.rarities.at(stars - 1);
        // Attack, defence and health grow with the rarity, while speed is the same at every stage.
        // The story is named after the hero, so that all stages share one; left empty,
        // `completeCard` would name it after the stage.
        CardTemplateTO card{.id = stageId(hero, stage),
                            .rarity = stars,
                            .race = hero.race,
                            .job = hero.job,
                            .attack = base.attack * rarity.statPercent / 100,
                            .defence = base.defence * rarity.statPercent / 100,
                            .health = base.health * rarity.statPercent / 100,
                            .speed = base.speed,
                            .skill1 = hero.skill,
                            .leaderSkill = hero.leaderSkill,
                            .maxLevel = rarity.maxLevel,
                            .maxRarity = maxRarity,
                            .description = hero.id + "Story",
                            .callToArms = stage == 1 && !hero.unique};
        // A unique hero gets no sell prices here, and its first stage is not open to the call to
        // arms either.
        if (!hero.unique)
            card.sellPrices = rarity.sellPrices;
        for (const auto& pattern : _game.enchantPatterns)
            card.enchantPatterns.push_back(pattern.id);
        // The costs come from the row of the present stage, as the price of leaving it. The last
        // stage has neither a successor nor costs.
        if (stars < maxRarity) {
            card.nextEvolutionCharacterCardId = stageId(hero, stage + 1);
            card.evolutionCosts = rarity.evolution;
        }
        return card;
    }

    // Runs over hand-written cards and hero stages alike, and fills only what is still missing,
    // apart from a maximum rarity that is too low.
    void completeCard(CardTemplateTO& card)
    {
        fillIfEmpty(card.name, card.id);
        fillIfEmpty(card.graphicId, card.id);
        card.description = card.description.value_or(card.id + "Story");
        // A card can't have a maximum below its own rarity, so a missing or smaller one is raised
        // to it.
        card.maxRarity = std::max(card.maxRarity, card.rarity);
        // A hand-written card with an unknown class is reported here; a hero with one never became
        // a card.
        if (const ClassSource* base = findClass(card.job))
            card.weaponEffect = card.weaponEffect.value_or(base->weaponEffect);
    }

    // Splits one place into the game's location and the server's encounter, tied together by the
    // location's id.
    void addPlace(const PlaceSource& place)
    {
        LocationTO location = place.location.value_or({});
        Encounter encounter = place.encounter.value_or({});
        encounter.locationId = location.id;

        fillIfEmpty(location.name, location.id);
        location.frontParallaxWidth = FRONT_PARALLAX_WIDTH;
        // City types get the history text even if the data file gave another description.
        if (location.locationType.value_or("").starts_with("city"))
            location.description = location.id + "History";
        // With an energy cost of 6, a quick combat costs 150 coins and, unless the data file names
        // a price, 3 gems. The coin price is always derived.
        if (!location.isPvPOrDefault()) {
            location.quickCombatCoinsCost = location.energyCost * QUICK_COMBAT_COINS_PER_ENERGY;
            if (!location.quickCombatGemsCost)
                location.quickCombatGemsCost = location.energyCost / 2;
        }
        // One layer for each wave, numbered from 0, all with the same honour points.
        for (int layer = 0; layer < std::ssize(encounter.waves); ++layer)
            location.layers.push_back({.layerNumber = layer, .honourPoints = place.honourPerLayer});
        // Drops are listed while both halves are still here; the moves below empty them.
        for (const auto& drop : encounter.drops)
            listDrop(drop, location);

        _game.locations.push_back(std::move(location));
        _server.encounters.push_back(std::move(encounter));
    }

    // Tells the player about a drop and, for a card, tells the card where it can be found.
    void listDrop(const EncounterDrop& drop, LocationTO& location)
    {
        const auto type = listedType(drop.type);
        if (!type)
            return;
        // A drop without a percentage counts as certain, and one without an amount as a single
        // piece.
        location.rewardsDescription.push_back({.chanceTextId = chanceTextId(drop.percent.value_or(100)),
                                               .amount = drop.amount.value_or(1),
                                               .rewardType = *type,
                                               .rewardId = drop.id,
                                               .lockToken = drop.untilToken,
                                               .unlockToken = drop.afterToken,
                                               .guaranteeChance = drop.guarantee});
        // The type is compared as well as the id, so that another kind of reward with the same id
        // is not taken for the card.
        for (auto& card : _game.cards) {
            if (drop.type == BattleRewardTypeTO::Card && card.id == drop.id)
                card.locationIds.push_back(location.id);
        }
    }

    // Default text ids are built from the skill's id: "fireball" gets "fireballEffect" and
    // "fireballDescription". Formulas without a name take the bare id, so several formulas of one
    // leader skill can share it.
    void completeSkills()
    {
        for (auto& skill : _game.skills) {
            fillIfEmpty(skill.effectId, skill.id + "Effect");
            fillIfEmpty(skill.description, skill.id + "Description");
            if (skill.formula)
                fillIfEmpty(skill.formula->name, skill.id);
        }
        for (auto& skill : _game.leaderSkills) {
            fillIfEmpty(skill.description, skill.id + "Description");
            for (auto& formula : skill.formula)
                fillIfEmpty(formula.name, skill.id);
        }
    }

    void completeDialogues()
    {
        for (auto& dialogue : _game.dialogs) {
            // Lines count from 1 in each dialogue, so the second line of "intro" gets the text
            // "intro2". A line with its own text id still uses up its number.
            int number = 0;
            for (auto& line : dialogue.dialogs) {
                line.sequenceIndex = ++number;
                fillIfEmpty(line.textId, dialogue.dialogId + std::to_string(number));
            }
        }
    }

    void completeNames()
    {
        for (auto& tarot : _game.tarots) {
            fillIfEmpty(tarot.description, tarot.id + "Description");
            fillIfEmpty(tarot.flavorText, tarot.id + "Flavor");
        }
        for (auto& event : _game.timedLocations) {
            fillIfEmpty(event.bannerId, event.id);
            fillIfEmpty(event.locationName, event.id);
        }
        for (auto& product : _game.shopProductTO)
            fillIfEmpty(product.nameKey, product.id);
        // Collections are listed in the order in which the merged data files give them.
        int order = 0;
        for (auto& collection : _game.cardCollections) {
            fillIfEmpty(collection.displayNameId, collection.id);
            collection.listOrder = ++order;
        }
    }

    // Adds a reduced copy beside the standard product, which keeps its price. A sale of "gems" has
    // the id "gemsSale".
    void addSale(const SaleSource& sale)
    {
        const auto standard = std::ranges::find(_game.shopProductTO, sale.productId, &ShopProductTO::id);
        if (standard == _game.shopProductTO.end()) {
            _problems.push_back({sale.productId, fmt::format("there is no product \"{}\"", sale.productId)});
            return;
        }
        // A full copy, because adding to the list below may move its rows and leave `standard`
        // dangling.
        ShopProductTO product = *standard;
        product.id += "Sale";
        // A price of 1000 with 30 percent off becomes 1000 * 70 / 100 = 700.
        product.price = product.price * (100 - sale.percentOff) / 100;
        // It keeps the label of the product that it stands in for, so that the tab shows the same kind of tile.
        product.hideInShop = true;
        _game.shopProductTO.push_back(std::move(product));
    }

    // Both references belong to the caller and must outlive the expander.
    const ContentSource& _source;
    std::vector<Problem>& _problems;
    GameContentTO _game;
    ServerWorld _server;
};

} // namespace

CompiledWorld expand(const ContentSource& source, std::vector<Problem>& problems)
{
    return Expander(source, problems).run();
}

} // namespace tarrowind::contentcompiler
