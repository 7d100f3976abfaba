/*
 * Compares the length of each list in a player's state with a bound and throws at the first one
 * that is over. `checkPlayerStateBounds` walks the optional profile, battle and tokens, then the
 * state's own lists, and hands one `Scales` through them all so that cards add up across the
 * parts. A bound is either a content count passed through `withHeadroom` or one of the fixed
 * constants. An outer list is weighed before the loop that walks it, so an oversized list is
 * refused without being walked.
 */
#include "game/model/player/PlayerStateBounds.h"

#include "game/core/Constants.h"
#include "game/model/content/GameContent.h"
#include "game/model/player/PlayerProfile.h"
#include "proto/GameContent.h"
#include "proto/PlayerState.h"

#include <fmt/format.h>

#include <map>

namespace tarrowind {

namespace {

/// Room for a state that names an id twice, or ids of a newer content than the one in use.
std::size_t withHeadroom(std::size_t contentCount)
{
    // With 10 locations the bound is 2 * 10 + 64 = 84. With a count of zero it is still 64, so
    // empty content does not refuse every entry.
    constexpr std::size_t SPARE = 64;
    return 2 * contentCount + SPARE;
}

// Bounds of what the content does not count: each far above what a real player reaches.
constexpr std::size_t MAX_TEAM_ENTRIES = 4 * PlayerProfile::TEAM_COUNT;
// Bounds both the heroes summed up for one team and the player's fighters in a battle.
constexpr std::size_t MAX_HEROES_IN_TEAM = 4 * Constants::MAX_TEAM_CREWS;
constexpr std::size_t MAX_BATTLE_LAYERS = 64;
// Also the bound for the effects on one card.
constexpr std::size_t MAX_LAYER_CARDS = 64;
constexpr std::size_t MAX_LAYER_REWARDS = 256;
constexpr std::size_t MAX_HELD_LAYERS = MAX_STATE_HELD_LAYERS;
constexpr std::size_t MAX_GUARANTEED_REWARDS = 256;
constexpr std::size_t MAX_LEADERBOARD_WINS = 256;
constexpr std::size_t MAX_REWARDS_OF_A_WIN = 256;
constexpr std::size_t MAX_TOKENS = MAX_STATE_TOKENS;

// One object must serve a whole state, since it carries the card total from one part to the next.
class Scales {
public:
    // A count equal to its bound passes. `what` only ends up in the message, so it should read
    // well after a number.
    void weigh(const char* what, std::size_t count, std::size_t bound)
    {
        if (count > bound)
            throw PlayerStateTooLarge(fmt::format("The player's state holds {} {}, more than {}", count, what, bound));
    }

    /// Cards are also counted across the whole state.
    void weighCards(const char* what, std::size_t count, std::size_t bound)
    {
        // The list's own bound comes first, so a single call adds no more than that bound to the
        // total. Three layers of 64 cards each pass here and leave 192 in `_cards`.
        weigh(what, count, bound);
        _cards += count;
        weigh("cards in all", _cards, MAX_STATE_CARDS);
    }

private:
    std::size_t _cards = 0;
};

void weighProfile(Scales& scales, const proto::PlayerProfileTO& profile, const ContentCounts& content)
{
    // Owned cards alone may use up the whole allowance, but then any fighter or opponent weighed
    // later tips the total over.
    scales.weighCards("cards", profile.cards.size(), MAX_STATE_CARDS);
    scales.weigh("team entries", profile.teamEntries.size(), MAX_TEAM_ENTRIES);
    // Two entries of one team both add to it.
    std::map<int, std::size_t> heroesInTeam;
    // A team not met before starts at zero, and the sum so far is what gets weighed. Entries of 3
    // and 4 cards for the same team are weighed as 3, then as 7.
    for (const auto& entry : profile.teamEntries)
        scales.weigh("heroes in a team", heroesInTeam[entry.teamId] += entry.teamCardIds.size(), MAX_HEROES_IN_TEAM);
    scales.weigh("held arena layers", profile.pvpOccupyTO.size(), withHeadroom(content.locations));
    scales.weigh("resources", profile.resources.size(), withHeadroom(content.resources));
    scales.weigh("unlocked tarot cards", profile.tarotIds.size(), withHeadroom(content.tarots));
    scales.weigh("entries left at events", profile.locationEntriesLeft.size(), withHeadroom(content.locations));
}

void weighLayer(Scales& scales, const proto::List<proto::CharacterCardTO>& enemies)
{
    scales.weighCards("cards in a layer", enemies.size(), MAX_LAYER_CARDS);
    // Effects are weighed card by card and stay out of the card total.
    for (const auto& card : enemies)
        scales.weigh("effects on a card", card.specialSkillEffects.size(), MAX_LAYER_CARDS);
}

void weighBattle(Scales& scales, const proto::BattleTO& battle)
{
    // Fighters count towards the card total as well, even where the same heroes are in the
    // profile's list.
    scales.weighCards("fighters", battle.playerCharacters.size(), MAX_HEROES_IN_TEAM);
    scales.weigh("battle layers", battle.layers.size(), MAX_BATTLE_LAYERS);
    for (const auto& layer : battle.layers) {
        weighLayer(scales, layer.enemies);
        scales.weigh("rewards of a layer", layer.rewards.size(), MAX_LAYER_REWARDS);
    }
}

void weighTokens(Scales& scales, const proto::PlayerTokenTO& tokens, const ContentCounts& content)
{
    scales.weigh("earned tokens", tokens.earnedTokens.size(), MAX_TOKENS);
    scales.weigh("card templates ever owned", tokens.ownedCardRefId.size(), withHeadroom(content.cardTemplates));
    scales.weigh("finished tutorials", tokens.onboardingTokens.size(), MAX_TOKENS);
    // The cookies are optional, and a state without them has nothing to weigh here.
    if (tokens.cookies)
        scales.weigh("cookies", tokens.cookies->cookies.size(), MAX_TOKENS);
}

} // namespace

std::size_t mostLocationRecords(const ContentCounts& content)
{
    return withHeadroom(content.locations);
}

ContentCounts ContentCounts::ofStore()
{
    const auto& content = GameContent::instance();
    // Normal and timed locations share one count, as a state's location records are weighed
    // against both together: 40 and 5 give 45, and so a bound of 154.
    return {.cardTemplates = content.getAllCardIds().size(),
            .tarots = content.tarotCards().size(),
            .resources = content.resources().size(),
            .locations = content.getAllNormalLocations().size() + content.timedLocations().size(),
            .shopProducts = content.shopProducts().size(),
            .collections = content.collectionBookCollections().size()};
}

void checkPlayerStateBounds(const proto::PlayerStateTO& state, const ContentCounts& content)
{
    Scales scales;
    // An absent part is skipped and adds nothing to the total.
    if (state.profile)
        weighProfile(scales, *state.profile, content);
    if (state.ongoingBattle)
        weighBattle(scales, *state.ongoingBattle);
    if (state.playerTokens)
        weighTokens(scales, *state.playerTokens, content);

    scales.weigh("arena matches", state.pvpMaps.size(), withHeadroom(content.locations));
    // One match may hold 64 layers of 64 cards, which is 4,096. Five such matches make 20,480, so
    // it is the shared total that stops them, not the bounds of a layer or a match.
    for (const auto& match : state.pvpMaps) {
        scales.weigh("layers of an arena match", match.layers.size(), MAX_BATTLE_LAYERS);
        for (const auto& layer : match.layers)
            weighLayer(scales, layer.enemies);
    }
    scales.weigh("arena locations held before", state.pvpPreviousOccupiedLocations.size(),
                 withHeadroom(content.locations));
    // Each location is weighed on its own; nothing is summed across locations.
    for (const auto& location : state.pvpPreviousOccupiedLocations)
        scales.weigh("layers held before", location.previouslyOccupiedLayers.size(), MAX_HELD_LAYERS);
    scales.weigh("locations with guaranteed rewards", state.locationGuaranteeRewards.size(),
                 withHeadroom(content.locations));
    for (const auto& location : state.locationGuaranteeRewards)
        scales.weigh("guaranteed rewards of a location", location.guaranteeRewardsProgress.size(),
                     MAX_GUARANTEED_REWARDS);
    scales.weigh("tarot use times", state.tarotUsedTimes.size(), withHeadroom(content.tarots));
    scales.weigh("leaderboard wins", state.leaderboardWins.size(), MAX_LEADERBOARD_WINS);
    for (const auto& win : state.leaderboardWins)
        scales.weigh("rewards of a leaderboard win", win.leaderboardReward.size(), MAX_REWARDS_OF_A_WIN);
    scales.weigh("timed packages", state.shopProductExpirations.size(), withHeadroom(content.shopProducts));
    scales.weigh("claimed collections", state.claimedRewardCollectionIds.size(), withHeadroom(content.collections));
}

} // namespace tarrowind
