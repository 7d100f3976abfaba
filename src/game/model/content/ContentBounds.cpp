/*
 * Refuses game content that is too large, too deep or endless before an edition is built from it.
 * One table pairs kinds of entries with a bound and a counting function, and one walk visits the
 * lists inside the entries; the walk serves twice, to bound each list and to add up the total.
 * `judgeContent` runs the table first, then the inner lists, the card levels, the tarot properties
 * and last the evolutions, and the first breach throws. `judgeAndOrder` calls it both for content
 * that comes in and for content read back from the file.
 */
#include "game/model/content/ContentBounds.h"

#include "base/JsonDepth.h"
#include "proto/GameContent.h"

#include <fmt/format.h>

#include <map>
#include <string_view>
#include <vector>

namespace tarrowind {

namespace {

/// A bound on one kind of entry. The bounds leave ten to fifty times what the sample world holds, and a tarot card
/// for each kind that the game knows ten times over; what the game spends on each grows with the count.
struct Bound {
    const char* entries;
    // Inclusive: a count equal to this still passes.
    std::size_t most;
    // A plain function pointer, so that the table can be `constexpr`; a lambda converts to one
    // only as long as it captures nothing.
    std::size_t (*count)(const proto::GameContentTO&);
};

// Counts texts, not languages: 6 languages of 300 screen texts and 6 of 20 dialogue texts give
// 1,800 + 120 = 1,920. The table holds this sum to `MOST_TEXTS`, and `innerEntryCount` adds it to
// the total.
std::size_t textCount(const proto::GameContentTO& content)
{
    std::size_t count = 0;
    for (const auto* languages : {&content.langTexts, &content.dialogTexts}) {
        for (const auto& language : *languages)
            count += language.texts.size();
    }
    return count;
}

/// The longest list inside one entry that the sample world holds has 8 entries, the texts of a language apart.
constexpr std::size_t MOST_IN_ONE_LIST = 200;
/// A rank's rewards are matched against another's in any order, which takes the square of their count.
constexpr std::size_t MOST_RANK_REWARDS = 20;

/// Calls `seen` with each list inside the content's entries, but for the texts: what it holds, its size and its bound.
template <class Seen>
void forEachInnerList(const proto::GameContentTO& content, Seen seen)
{
    // A list visited here is both held to its own bound and counted into the total, so a new list
    // inside an entry needs a line here to be weighed. The name goes into the message of the
    // refusal.
    for (const auto& card : content.cards) {
        seen("sell prices of a card", card.sellPrices.size(), MOST_IN_ONE_LIST);
        seen("enchant patterns of a card", card.enchantPatterns.size(), MOST_IN_ONE_LIST);
        seen("evolution costs of a card", card.evolutionCosts.size(), MOST_IN_ONE_LIST);
        seen("locations of a card", card.locationIds.size(), MOST_IN_ONE_LIST);
    }
    for (const auto& location : content.locations) {
        seen("layers of a location", location.layers.size(), MOST_IN_ONE_LIST);
        seen("locks of a location", location.lockedByTokens.size(), MOST_IN_ONE_LIST);
        seen("extra button of a location", location.extraButton.size(), MOST_IN_ONE_LIST);
        seen("rewards of a location", location.rewardsDescription.size(), MOST_IN_ONE_LIST);
    }
    // Bounded by their number here, and by their length in `formulaBytes`.
    for (const auto& skill : content.leaderSkills)
        seen("formulas of a leader skill", skill.formula.size(), MOST_IN_ONE_LIST);
    for (const auto& pattern : content.enchantPatterns) {
        seen("costs of an enchant pattern", pattern.cost.size(), MOST_IN_ONE_LIST);
        seen("level range of an enchant pattern", pattern.levelRange.size(), MOST_IN_ONE_LIST);
    }
    for (const auto& dialogue : content.dialogs)
        seen("lines of a dialogue", dialogue.dialogs.size(), MOST_IN_ONE_LIST);
    for (const auto& day : content.dailyRewards)
        seen("rewards of a day", day.rewards.size(), MOST_IN_ONE_LIST);
    for (const auto& collection : content.cardCollections) {
        seen("cards of a collection", collection.cardIds.size(), MOST_IN_ONE_LIST);
        seen("rewards of a collection", collection.cardCollectionRewards.size(), MOST_IN_ONE_LIST);
    }
    for (const auto& product : content.shopProductTO)
        seen("cards of a shop product", product.cardIds.size(), MOST_IN_ONE_LIST);
    for (const auto& timed : content.timedLocations)
        seen("locations of a timed location", timed.locationIds.size(), MOST_IN_ONE_LIST);
    // A row that comes without its rank counts as an empty list.
    for (const auto& row : content.leaderboardRankMonths)
        seen("rewards of an honour rank", row.leaderboardRank ? row.leaderboardRank->rewards.size() : 0,
             MOST_RANK_REWARDS);
    // The settings are one optional entry and no list, so `topEntryCount` leaves them out, while
    // the lists in them are weighed here.
    if (const auto& settings = content.globalSetting) {
        seen("gesture chances of the settings", settings->npcSkillSuccessPercent.size(), MOST_IN_ONE_LIST);
        seen("determiners of the settings", settings->determinerList.size(), MOST_IN_ONE_LIST);
        seen("races of the settings", settings->raceUnlockOrder.size(), MOST_IN_ONE_LIST);
    }
}

/// Every entry of every list inside the content's entries.
std::size_t innerEntryCount(const proto::GameContentTO& content)
{
    // The walk below passes over the texts, so the total has to start from them.
    std::size_t count = textCount(content);
    forEachInnerList(content, [&](const char*, std::size_t size, std::size_t) { count += size; });
    return count;
}

// Counts the entries themselves, while `innerEntryCount` counts what lies in them: a location with
// 3 layers and 2 locks adds 1 here and 5 there. The bound on the sum is needed beside the single
// ones, since 4,000 cards with four lists of 200 each would pass those with 3,200,000 inner
// entries.
std::size_t topEntryCount(const proto::GameContentTO& content)
{
    return content.resources.size() + content.formula.size() + content.cards.size() + content.locations.size() +
           content.timedLocations.size() + content.raceDamageBonus.size() + content.skillDamageBonus.size() +
           content.skills.size() + content.leaderSkills.size() + content.tarots.size() + content.playerLevels.size() +
           content.enchantPatterns.size() + content.dialogTexts.size() + content.langTexts.size() +
           content.dialogs.size() + content.races.size() + content.dailyRewards.size() + content.gameBibleData.size() +
           content.cardCollections.size() + content.leaderboardRankMonths.size() + content.shopProductTO.size();
}

// The sample world's counts stand beside each.
constexpr Bound BOUNDS[] = {
    {"card templates", MOST_CARD_TEMPLATES, [](const auto& c) { return c.cards.size(); }},               // 71
    {"skills", MOST_SKILLS, [](const auto& c) { return c.skills.size(); }},                              // 11
    {"leader skills", MOST_LEADER_SKILLS, [](const auto& c) { return c.leaderSkills.size(); }},          // 5
    {"named formulas", MOST_FORMULAS, [](const auto& c) { return c.formula.size(); }},                   // 5
    {"enchant patterns", MOST_ENCHANT_PATTERNS, [](const auto& c) { return c.enchantPatterns.size(); }}, // 3
    {"locations", MOST_LOCATIONS, [](const auto& c) { return c.locations.size(); }},                     // 19
    {"timed locations", 500, [](const auto& c) { return c.timedLocations.size(); }},                     // 4
    {"tarot cards", 100, [](const auto& c) { return c.tarots.size(); }},                                 // 10
    {"player levels", MOST_PLAYER_LEVELS, [](const auto& c) { return c.playerLevels.size(); }},          // 50
    {"resources", 200, [](const auto& c) { return c.resources.size(); }},                                // 5
    {"races", MOST_RACES, [](const auto& c) { return c.races.size(); }},                                 // 7
    {"race bonuses", 100, [](const auto& c) { return c.raceDamageBonus.size(); }},                       // 7
    {"gesture bands", 100, [](const auto& c) { return c.skillDamageBonus.size(); }},                     // 4
    {"languages", 100, [](const auto& c) { return c.langTexts.size() + c.dialogTexts.size(); }},         // 12
    {"texts", MOST_TEXTS, textCount},                                                                    // 3,894
    {"dialogues", 1'000, [](const auto& c) { return c.dialogs.size(); }},                                // 10
    {"daily rewards", 1'000, [](const auto& c) { return c.dailyRewards.size(); }},                       // 31
    {"encyclopedia entries", 1'000, [](const auto& c) { return c.gameBibleData.size(); }},               // 6
    {"collections", 500, [](const auto& c) { return c.cardCollections.size(); }},                        // 5
    {"honour rank rows", 30'000, [](const auto& c) { return c.leaderboardRankMonths.size(); }},          // 612
    {"shop products", 500, [](const auto& c) { return c.shopProductTO.size(); }},                        // 14
    {"bytes of compiled formulas", 262'144, formulaBytes},                                               // 762
    {"entries in all", 400'000, [](const auto& c) { return topEntryCount(c) + innerEntryCount(c); }},    // 7,000
};

// Takes its arguments in the order in which `forEachInnerList` hands them out, so it can be passed
// there as it is. With a bound of 200, a list of 200 passes and one of 201 throws.
void requireWithin(const char* entries, std::size_t count, std::size_t most)
{
    if (count > most)
        throw RefusedContentError(
            fmt::format("The content holds {} {}, more than the {} that the game takes", count, entries, most));
}

/// A card is grown one level at a time, up to its highest level; the sample world's highest is 25.
constexpr int MOST_CARD_LEVELS = 1'000;

} // namespace

// Adds up bytes, not characters, as a compiled formula grows by the byte. At the table's bound of
// 262,144 bytes and 32 bytes a step, the compiled programs come to 8 MiB at most.
std::size_t formulaBytes(const proto::GameContentTO& content)
{
    std::size_t bytes = 0;
    for (const auto& formula : content.formula)
        bytes += formula.expression.view().size();
    // A skill may have no formula, and then adds nothing.
    for (const auto& skill : content.skills)
        bytes += skill.formula ? skill.formula->expression.view().size() : 0;
    for (const auto& leaderSkill : content.leaderSkills) {
        for (const auto& formula : leaderSkill.formula)
            bytes += formula.expression.view().size();
    }
    return bytes;
}

// Follows each line of evolutions from each card that evolves, marking the cards on the way.
// Meeting a card of the same walk again means a loop; meeting one from an earlier walk means that
// the rest is known to end. The links a to b, b to c and c to b throw on the third, naming a as
// the start and b as the card come back to.
std::size_t refuseLoopingEvolutions(const proto::List<proto::CardTemplateTO>& cards)
{
    // Holds views into `cards`, which must stay unchanged while the walks run. Cards that do not
    // evolve have no entry, and that is what ends a walk.
    std::map<std::string_view, std::string_view> nextOf;
    for (const auto& card : cards) {
        if (card.nextEvolutionCharacterCardId)
            nextOf[card.id] = *card.nextEvolutionCharacterCardId;
    }
    // A card is on the walk under way, or known to lead to the end of its line; either way it is walked only once.
    enum class Mark : bool { OnThisWalk, EndsWell };
    std::map<std::string_view, Mark> marks;
    std::size_t linksFollowed = 0;
    for (const auto& [first, ignored] : nextOf) {
        // An earlier walk came through this card and has already settled it.
        if (marks.contains(first))
            continue;
        std::vector<std::string_view> walk{first};
        // The start is marked too, so that a card that evolves into itself is caught at its first
        // link.
        marks.emplace(first, Mark::OnThisWalk);
        // Goes on from the card that the last link led to. An id that no card has also ends the
        // line here.
        for (auto link = nextOf.find(first); link != nextOf.end(); link = nextOf.find(link->second)) {
            ++linksFollowed;
            // Leaves an existing mark as it is, so that the old mark can tell a loop from a line
            // already walked.
            const auto [mark, isNew] = marks.try_emplace(link->second, Mark::OnThisWalk);
            if (!isNew && mark->second == Mark::OnThisWalk)
                throw RefusedContentError(
                    fmt::format("The evolution of card {} comes back to card {}", first, link->second));
            // The line joins one that is known to end. With a to c, b to c and c to d, the walk
            // from b stops at c, and 3 links are counted in all.
            if (!isNew)
                break;
            walk.push_back(link->second);
        }
        // Done only once the walk has ended without a loop; marked sooner, a card met again would
        // pass for one that ends well.
        for (const auto id : walk)
            marks[id] = Mark::EndsWell;
    }
    return linksFollowed;
}

// Changes nothing in the content, so a refusal leaves nothing to undo. `readKeptContent` catches
// the error as a `std::runtime_error` and treats the kept file as damaged.
void judgeContent(const proto::GameContentTO& content)
{
    // The total stands last in the table, so that a kind past its own bound is named before the
    // sum is.
    for (const auto& bound : BOUNDS)
        requireWithin(bound.entries, bound.count(content), bound.most);
    forEachInnerList(content, requireWithin);
    for (const auto& card : content.cards) {
        // A card without a highest level counts as 0 and passes, so the message may read the level
        // without asking again. Level 1,000 passes and 1,001 is refused.
        if (card.maxLevel.value_or(0) > MOST_CARD_LEVELS)
            throw RefusedContentError(fmt::format("Card {} grows to level {}, beyond the {} that the game takes",
                                                  card.id.view(), *card.maxLevel, MOST_CARD_LEVELS));
    }
    for (const auto& tarot : content.tarots) {
        // A tarot card without properties has nothing to judge.
        if (tarot.properties && !jsonNestsWithin(*tarot.properties))
            throw RefusedContentError(fmt::format("The properties of tarot card {} nest too deep", tarot.id.view()));
    }
    // Runs after the count of cards is bounded, so the maps it builds stay small. Only the throw
    // matters here; the number of links is dropped.
    refuseLoopingEvolutions(content.cards);
}

} // namespace tarrowind
