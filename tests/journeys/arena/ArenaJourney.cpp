/*
 * Follows an arena layer that the player already holds, from the harvest on the map to the loss of
 * the layer. The fixture writes the occupation into the server's account and then starts the game,
 * so the client learns of it as it would of any saved progress. One test collects the harvest
 * through the screen, and the other drives the match requests over the event bus and listens for
 * the answers.
 */
#include "engine/context/EventBus.h"
#include "engine/ui/controls/ProgressBar.h"
#include "game/events/PvPEvents.h"
#include "game/model/player/GamePlayer.h"
#include "support/driver/Journey.h"
#include "support/driver/MapSteps.h"
#include "support/driver/SessionSteps.h"

#include <algorithm>

namespace tarrowind {

namespace {

/// The player has held a layer that yields 24 gems a day for twelve hours.
struct ArenaJourney : Journey {
    // The account is edited before the start, so the session begins with the layer already held.
    ArenaJourney()
    {
        game.installAccount("all");
        game.server().editAccount([this](auto& account) {
            // 43,200,000 milliseconds are twelve hours. At 24 gems a day that makes 12 gems and a
            // bar filled to 0.5, the numbers the harvest test expects.
            const auto halfADayAgo = static_cast<std::int64_t>(game.settings.virtualStartTime) - 43'200'000;
            account.progress->state->profile->pvpOccupyTO = {{"crownArena", 2, halfADayAgo}};
        });
        game.start();
    }
};

TEST_F(ArenaJourney, AnOccupiedCityFillsItsBarAndPaysOnce)
{
    showOnMap(game, "crownArena");
    game.waitFor("harvestReady");
    game.screenshot("arena-ready");
    game.tap("crownArena");
    const auto harvestBar = std::dynamic_pointer_cast<ProgressBar>(game.waitFor("harvestBar"));
    EXPECT_NEAR(harvestBar->value(), 0.5, 0.001);
    EXPECT_FALSE(game.find("harvestReady"));
    game.screenshot("arena-open");

    const int gems = game.profile().gems();
    // The place is taken before the first tap, so that the second lands on the same spot whatever
    // the first has done to the button. The two must make one claim and one payment of 12.
    const Point harvest = game.find("harvest")->boundsIn(nullptr).center();
    game.tapAt(harvest);
    game.tapAt(harvest);
    game.runFor(5000);

    EXPECT_NEAR(harvestBar->value(), 0, 0.001);
    EXPECT_EQ(requestsOf(game, proto::ReqRepType::ClaimPvPHarvest).size(), 1);
    EXPECT_EQ(game.profile().gems(), gems + 12);
    EXPECT_TRUE(game.shows(std::to_string(gems + 12)));
    game.expectInSyncWithServer();
}

TEST_F(ArenaJourney, ARefreshKeepsTheOccupationAndMatchMakingGivesItUp)
{
    Scope listener;
    std::vector<std::string> heard;
    for (const auto type : {PvPMatchEvent::MATCH_REFRESH, PvPMatchEvent::MATCH_READY}) {
        game.get<EventBus>().addEventListener(type, listener, [&](const PvPMatchEvent& event) {
            heard.push_back(std::string(event.type().name) + " " + event.locationIds.at(0));
        });
    }

    game.dispatch(PvPMatchEvent(PvPMatchEvent::REQUEST_MATCH_REFRESH, {"crownArena"}));
    game.waitUntil("the refresh", [&] { return heard.size() == 1; });
    // Kept for the comparison at the end: match making must bring another match than the refresh
    // did.
    const auto refreshed = game.player().getPvPLocationMatch("crownArena");
    EXPECT_TRUE(refreshed);
    EXPECT_TRUE(game.profile().getOccupiedLocation("crownArena"));

    game.dispatch(PvPMatchEvent(PvPMatchEvent::MATCH_MAKING, {"crownArena"}));
    // Checked right after the dispatch, before the answer is waited for: the layer is given up on
    // asking.
    EXPECT_FALSE(game.profile().getOccupiedLocation("crownArena"));
    game.waitUntil("the match", [&] { return heard.size() == 2; });
    EXPECT_NE(game.player().getPvPLocationMatch("crownArena"), refreshed);
    EXPECT_THAT(heard,
                testing::ElementsAre("PvPMatchEvent.MATCH_REFRESH crownArena", "PvPMatchEvent.MATCH_READY crownArena"));
}

} // namespace

} // namespace tarrowind
