/*
 * Plays the arena's layer screen against the test server: accounts and matches are set up first,
 * the screen is opened, and what it shows is compared with the player's model and with the
 * requests sent. Tests that need a match call storeAMatch before openLayers, since the screen
 * refreshes a stored match but asks for matchmaking when there is none. Time moves on by runFor
 * and the waits, so the request counts depend on the order and length of those steps.
 */
#include "engine/context/EventBus.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/scrolling/List.h"
#include "game/events/PvPEvents.h"
#include "game/features/arena/entry/GoToPvPContent.h"
#include "game/features/arena/harvest/HarvestInfoPopUp.h"
#include "game/features/arena/layers/PVPLayerRows.h"
#include "game/features/arena/layers/PVPLayers.h"
#include "game/model/player/GamePlayer.h"
#include "game/model/pvp/PvPMapMatch.h"
#include "game/ui/popups/ConfirmOrCancelPopup.h"
#include "game/ui/tiles/CharacterProfileItemRenderer.h"
#include "journeys/arena/ArenaSteps.h"
#include "support/driver/Journey.h"
#include "support/driver/MapSteps.h"
#include "support/driver/SessionSteps.h"

#include <algorithm>

namespace tarrowind {

namespace {

using proto::ReqRepType;

// In milliseconds, the unit of the holding times below: 12 * HOUR is 43,200,000, half a day.
constexpr std::int64_t HOUR = 3'600'000;

struct PvPLayersScreen : JourneyOnEachScreen {
    void openLayers() { openPvPLayers(game); }

    // A running total, so successive expectations climb, as 2, 3, 4, and an unchanged figure means
    // that nothing was sent in between.
    std::size_t count(ReqRepType type) { return requestsOf(game, type).size(); }

    void storeAMatch() { tarrowind::storeAMatch(game); }

    List<PvPMapLayer>& rows() { return game.named<List<PvPMapLayer>>("layerList"); }

    // Copies the names in the match's own order, the master last, so a list taken earlier can
    // still be compared after the match has been replaced. The match is dereferenced unchecked, so
    // one has to be stored before the call.
    std::vector<std::string> defenders()
    {
        std::vector<std::string> names;
        for (const auto& layer : game.player().getPvPLocationMatch("crownArena")->pvpMapLayers())
            names.push_back(layer.playerName);
        return names;
    }
};

/// The player holds the third layer, and held the two below it before.
TEST_P(PvPLayersScreen, ShowsTheMasterRanksGemsAndWhatAnEarlierHoldingIsWorth)
{
    game.installAccount("all");
    game.server().editAccount([this](auto& account) {
        const auto now = static_cast<std::int64_t>(game.settings.virtualStartTime);
        account.progress->state->profile->pvpOccupyTO = {{"crownArena", 2, now}};
        // Layer 2 gets a past holding as well, although it is the one held now, to show that the
        // current holding wins. Layer 1's 30 hours exceed a day; layer 0's 12 hours are half of
        // one.
        account.progress->state->pvpPreviousOccupiedLocations = {
            {"crownArena", {{0, 12 * HOUR}, {1, 30 * HOUR}, {2, 30 * HOUR}}}};
    });
    game.start();
    storeAMatch();
    openLayers();
    game.runFor(1000);
    screenshot("pvp-layers");

    const auto master = game.player().getPvPLocationMatch("crownArena")->pvpMapLayers().back();
    EXPECT_TRUE(game.shows(master.playerName, game.find("masterPanel").get()));
    // The panel shows a day's yield: 2.5 * 24 = 60, just as the rows below show 1.5 * 24 = 36 and
    // 1 * 24 = 24.
    EXPECT_TRUE(game.shows("60", game.find("masterPanel").get())) << "2.5 gems an hour";

    std::vector<int> numbers;
    for (const auto& layer : rows().items())
        numbers.push_back(layer.layerNumber);
    // Highest first, and without the master's layer, which has the panel to itself. Row i
    // therefore holds layer 3 - i, and its rank is 5 less the layer number: row 0 is layer 3, rank
    // II, and row 3 is layer 0, rank V.
    EXPECT_THAT(numbers, testing::ElementsAre(3, 2, 1, 0));
    const auto row = [&](int index) { return rows().rendererAt<PVPLayerListItemRenderer>(index); };
    ASSERT_TRUE(row(0) && row(2));
    EXPECT_TRUE(game.shows("II", row(0).get()));
    EXPECT_TRUE(game.shows("36", row(0).get())) << "1.5 gems an hour";
    EXPECT_TRUE(row(1)->isOccupied());
    EXPECT_TRUE(game.shows("24", row(1).get())) << "the layer held now shows its rate, not what it was worth";
    EXPECT_THAT(game.texts(row(1).get()), testing::Not(testing::Contains(testing::HasSubstr("Reclaim"))));
    // Layer 1 was held for 30 hours, which is cut to 24, so the claim is one full day of its 12
    // gems.
    EXPECT_TRUE(game.shows("Reclaim 12 gems", row(2).get())) << "more than a day counts as one";
    EXPECT_TRUE(game.shows("IV", row(2).get()));

    // The rows scroll; a refresh keeps the place.
    rows().setVerticalScrollPosition(rows().maxVerticalScrollPosition());
    game.runFor(1000);
    const double scrolled = rows().verticalScrollPosition();
    const auto bottom = row(3);
    ASSERT_TRUE(bottom);
    EXPECT_TRUE(game.shows("Reclaim 3 gems", bottom.get())) << "half a day of 6 gems";
    EXPECT_TRUE(game.shows("V", bottom.get()));
    // Five seconds is long enough for a refresh to come in, and the position is compared exactly,
    // so even a small shift fails.
    game.runFor(5000);
    EXPECT_EQ(rows().verticalScrollPosition(), scrolled);

    game.tap("help");
    game.waitFor<HarvestInfoPopUp>();
    game.tap("closeButton");
    game.waitUntilGone<HarvestInfoPopUp>();
    game.tap("fight");
    game.waitFor<GoToPvPContent>();
}

/// A team has four places, but a reply may give a layer as many defenders as a match's layer holds: the master's panel
/// and every row keep to their frames, and build no more tiles than they show.
TEST_P(PvPLayersScreen, AsManyDefendersAsALayerMayHoldStayWithinThePanelAndTheRows)
{
    constexpr std::size_t MOST_DEFENDERS = 64;
    game.start("all");
    storeAMatch();
    // The match has to exist before this edit, which rewrites the layers of matches already in the
    // account.
    game.server().editAccount([](auto& account) {
        const auto& cards = account.progress->state->profile->cards;
        for (auto& match : account.progress->state->pvpMaps) {
            for (auto& layer : match.layers) {
                layer.enemies.clear();
                // Cards are reused in turn when the account has fewer than 64: with 10 cards,
                // defender 10 gets card 0 again. The account needs at least one card, as the
                // remainder is taken by their number.
                for (std::size_t i = 0; i < MOST_DEFENDERS; ++i)
                    layer.enemies.push_back(cards[i % cards.size()]);
            }
        }
    });
    openLayers();
    // The game stored its match before the edit, so it learns of the added defenders from the
    // refresh that the opening screen sends.
    game.waitUntil("the defenders", [&] {
        return game.player().getPvPLocationMatch("crownArena")->pvpMapLayers().back().characterCards.size() ==
               MOST_DEFENDERS;
    });
    game.runFor(1000);
    screenshot("pvp-layers-most-defenders");

    // Every tile whole within the frame, and no more of them made than are seen.
    auto& frame = dynamic_cast<Control&>(*game.find("layersFrame"));
    // Both edges are taken in global coordinates to match the tiles' bounds; only the horizontal
    // extent is compared.
    const double left = frame.localToGlobal({0, 0}).x;
    const double right = frame.localToGlobal({frame.width(), 0}).x;
    const auto expectWithin = [&](DisplayObject& holder, const std::string& what) {
        const auto tiles = game.findAll<CharacterProfileItemRenderer>(&holder);
        // Without this minimum a holder with no tiles would pass the loop below unchecked.
        EXPECT_GE(tiles.size(), 4U) << what;
        for (const auto& tile : tiles) {
            const Rect bounds = tile->boundsIn(nullptr);
            EXPECT_TRUE(bounds.x >= left && bounds.right() <= right)
                << what << ": a tile from " << bounds.x << " to " << bounds.right() << " in a frame from " << left
                << " to " << right;
        }
        const auto cards = game.find("defenderCards", &holder);
        ASSERT_TRUE(cards) << what;
        EXPECT_EQ(std::size_t(dynamic_cast<Container&>(*cards).numChildren()), tiles.size()) << what;
    };
    expectWithin(*game.find("masterPanel"), "the master's panel");
    for (int index = 0; index < 2; ++index) {
        const auto row = rows().rendererAt<PVPLayerListItemRenderer>(index);
        ASSERT_TRUE(row);
        expectWithin(*row, "row " + std::to_string(index + 2));
    }
}

TEST_P(PvPLayersScreen, RefreshesAtOnceThenFiveSecondsAfterEachAnswer)
{
    game.start("all");
    storeAMatch();
    openLayers();
    game.runFor(1000);
    EXPECT_EQ(count(ReqRepType::RefreshPvPMatch), 2u) << "one to store the match, one as the screen opens";
    // Counted from the opening, requests go out at about 0, 5 and 10 s. The checks fall at 1, 5.5
    // and 10.5 s; the half second leaves room for the answers' own time, since the five seconds
    // start at the answer.
    game.runFor(4500);
    EXPECT_EQ(count(ReqRepType::RefreshPvPMatch), 3u);
    game.runFor(5000);
    EXPECT_EQ(count(ReqRepType::RefreshPvPMatch), 4u);
    EXPECT_EQ(count(ReqRepType::MapMatchMaking), 0u);

    game.tap("close");
    game.waitUntilGone<PVPLayers>();
    // Longer than the five-second interval, so a timer left running would show as a fifth request.
    game.runFor(6000);
    EXPECT_EQ(count(ReqRepType::RefreshPvPMatch), 4u) << "the timer goes with the screen";
}

TEST_P(PvPLayersScreen, ChangingGroupAsksFirstThenBringsNewRivals)
{
    game.installAccount("all");
    game.server().editAccount([](auto& account) {
        account.progress->state->pvpPreviousOccupiedLocations = {{"crownArena", {{0, 12 * HOUR}}}};
    });
    game.start();
    storeAMatch();
    openLayers();
    game.runFor(1000);
    const auto before = defenders();
    const auto& changeGroup = game.named<Button>("changeGroup");

    game.tap("changeGroup");
    game.waitFor<ConfirmOrCancelPopup>();
    game.runFor(500);
    screenshot("pvp-layers-change-group");
    EXPECT_FALSE(changeGroup.isEnabled());
    game.tap("cancelButton");
    game.waitUntilGone<ConfirmOrCancelPopup>();
    EXPECT_TRUE(changeGroup.isEnabled());
    EXPECT_EQ(count(ReqRepType::MapMatchMaking), 0u) << "No sends nothing";
    EXPECT_TRUE(game.player().getPreviouslyOccupiedPvPData("crownArena"));

    game.tap("changeGroup");
    game.waitFor<ConfirmOrCancelPopup>();
    game.tap("confirmButton");
    // Waits for the request to be counted, not for the new rivals, so the next check looks at the
    // earlier holding as soon as the request is out.
    game.waitUntil("the new group", [&] { return count(ReqRepType::MapMatchMaking) == 1; });
    EXPECT_FALSE(game.player().getPreviouslyOccupiedPvPData("crownArena")) << "dropped before the request";
    game.waitUntil("new rivals", [&] { return defenders() != before; });
    game.runFor(1000);
    EXPECT_TRUE(game.shows(defenders().back(), game.find("masterPanel").get()));
    EXPECT_TRUE(changeGroup.isEnabled());
    screenshot("pvp-layers-new-group");
}

TEST_P(PvPLayersScreen, WithoutAMatchItAsksAtOnceThenFiveSecondsAfterEachEmptyAnswer)
{
    game.start("all");
    ASSERT_FALSE(game.player().isPvPLocationMatchAvailable("crownArena"));
    // Two empty answers are lined up, so the third request is the one that brings the match.
    game.server().forceNoMatch(2);
    openLayers();
    game.runFor(1000);
    EXPECT_EQ(count(ReqRepType::MapMatchMaking), 1u);
    EXPECT_FALSE(game.named<Button>("changeGroup").isEnabled());
    // From the opening, the checks fall at 1, 4, 6 and 11.5 s, against requests at about 0, 5 and
    // 10 s: one, one, two and then three.
    game.runFor(3000);
    EXPECT_EQ(count(ReqRepType::MapMatchMaking), 1u) << "an empty answer is not asked again at once";
    game.runFor(2000);
    EXPECT_EQ(count(ReqRepType::MapMatchMaking), 2u);
    EXPECT_EQ(count(ReqRepType::RefreshPvPMatch), 0u);

    game.runFor(5500);
    EXPECT_EQ(count(ReqRepType::MapMatchMaking), 3u);
    game.waitUntil("the match", [&] { return game.player().isPvPLocationMatchAvailable("crownArena"); });
    game.runFor(1000);
    EXPECT_EQ(count(ReqRepType::RefreshPvPMatch), 1u) << "a refresh at once once there is a match";
    EXPECT_TRUE(game.named<Button>("changeGroup").isEnabled());
    // With a match in hand the timer drives refreshes, so six more seconds must add no
    // matchmaking.
    game.runFor(6000);
    EXPECT_EQ(count(ReqRepType::MapMatchMaking), 3u);
}

INSTANTIATE_TEST_SUITE_P(, PvPLayersScreen, testing::Values("phone", "tablet"));

} // namespace

} // namespace tarrowind
