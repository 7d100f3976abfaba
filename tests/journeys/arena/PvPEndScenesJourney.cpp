/*
 * Plays the arena's first layer to its end and checks the scenes that follow: the one for a layer
 * held, and the one for a conflict with the server. The fixture starts a full account and writes
 * down each event that leads away from these scenes, with its location. Buttons are tapped twice
 * in the same place, and the record, the balance and the requests then show that the action
 * happened once.
 */
#include "engine/context/EventBus.h"
#include "engine/ui/controls/ProgressBar.h"
#include "game/core/GameMonitor.h"
#include "game/events/BattleResultEvents.h"
#include "game/features/arena/endscenes/PvPEndScenes.h"
#include "game/model/content/Localization.h"
#include "game/model/player/GamePlayer.h"
#include "game/ui/controls/currency/CurrencyDisplay.h"
#include "support/driver/BattleRoadSteps.h"
#include "support/driver/Journey.h"
#include "support/driver/MapSteps.h"
#include "support/driver/SessionSteps.h"

namespace tarrowind {

namespace {

/// A player strong enough to take the arena's layers, who counts the ways back to the map.
struct PvPEndScenes : JourneyOnEachScreen {
    PvPEndScenes()
    {
        game.start("all");
        for (const auto type : {BattlePvPEndSceneEvent::GO_TO_WORLD_MAP, BattlePvPEndSceneEvent::TRY_AGAIN}) {
            game.get<EventBus>().addEventListener(type, _listening, [this](const BattlePvPEndSceneEvent& event) {
                heard.push_back(std::string(event.type().name) + " " + event.locationID);
            });
        }
    }

    // Returns right after the tap on protect. Which scene comes next depends on whether the test
    // has forced a conflict beforehand, so the caller waits for it.
    void takeTheFirstLayer(proto::Currency currency)
    {
        enterLocation(game, "crownArena", currency);
        game.tap("protectButton");
    }

    // Finds the button once and reuses its place, since the first tap may already have taken the
    // button away. The button has to be on the screen when this is called.
    void tapTwice(const std::string& name)
    {
        const Point point = game.find(name)->boundsIn(nullptr).center();
        game.tapAt(point);
        game.tapAt(point);
    }

    // Each entry is the event's name, a space and its location. An event without a location
    // therefore ends in the space, as the ones that lead to the map do.
    std::vector<std::string> heard;

private:
    Scope _listening;
};

TEST_P(PvPEndScenes, AProtectedLayerShowsItsPlaqueAndLeavesOnce)
{
    takeTheFirstLayer(proto::Currency::CurrencyCoins);
    game.waitForScene("BATTLE_PVP_COMPLETE");
    game.runFor(1000);
    screenshot("pvp-protected");

    EXPECT_TRUE(game.shows("LAYER\nI\n" + Localization::getText("crownArena")));
    EXPECT_TRUE(game.shows("X10")) << "the honour of the bottom layer";
    EXPECT_TRUE(game.shows(game.profile().name()));

    tapTwice("confirm");
    game.waitForScene("GAME_MENU");
    EXPECT_THAT(heard, testing::ElementsAre("BattlePvPCompleteSceneConfirmEvent.GO_TO_WORLD_MAP "));
    game.expectInSyncWithServer();
}

TEST_P(PvPEndScenes, AHeldLayerFillsItsHarvestBarAndPaysOnce)
{
    takeTheFirstLayer(proto::Currency::CurrencyCoins);
    game.waitForScene("BATTLE_PVP_COMPLETE");
    game.tap("confirm");
    game.waitForScene("GAME_MENU");

    // Twelve hours in milliseconds, half of the day that fills the bar.
    game.skipTime(12 * 3'600'000);
    showOnMap(game, "crownArena");
    game.waitFor("harvestReady");
    game.tap("crownArena");
    const auto harvestBar = std::dynamic_pointer_cast<ProgressBar>(game.waitFor("harvestBar"));
    game.runFor(1000);
    // A hundredth of the bar is a little over 14 minutes of the day, which leaves room for the
    // time that passes outside the skip.
    EXPECT_NEAR(harvestBar->value(), 0.5, 0.01) << "half a day of the bottom layer";
    screenshot("pvp-harvest-ready");

    const int gems = game.profile().gems();
    tapTwice("harvest");
    game.runFor(5000);
    EXPECT_EQ(requestsOf(game, proto::ReqRepType::ClaimPvPHarvest).size(), 1u);
    EXPECT_EQ(game.profile().gems(), gems + 3) << "half of 6 gems a day, by mail";
    game.expectInSyncWithServer();
}

TEST_P(PvPEndScenes, AConflictRefundsInItsCurrencyAndTriesAgainOnce)
{
    // Has to be set before the layer is taken, because the conflict is the answer to that attempt.
    game.server().forceConflict();
    takeTheFirstLayer(proto::Currency::CurrencyGems);
    game.waitForScene("BATTLE_PVP_CONFLICT");
    game.runFor(1000);
    screenshot("pvp-conflict");

    const auto refund = game.find<CurrencyDisplay>();
    ASSERT_TRUE(refund);
    EXPECT_EQ(refund->amount(), 5) << "the gems price, shown only";

    // Read while the conflict shows, after the first entry, so the difference of 5 below is the
    // price of the second entry alone.
    const int gems = game.profile().gems();
    tapTwice("tryAgain");
    waitForFight(game);
    EXPECT_EQ(game.profile().gems(), gems - 5) << "the entry is paid again";
    EXPECT_THAT(heard, testing::ElementsAre("BattlePvPCompleteSceneConfirmEvent.TRY_AGAIN crownArena"));

    // The second attempt meets no conflict and ends in the scene of a held layer.
    game.tap("protectButton");
    game.waitForScene("BATTLE_PVP_COMPLETE");
    game.tap("confirm");
    game.waitForScene("GAME_MENU");
    game.runFor(3000);
    // The extra three seconds give a late second switch to the map time to show up in the log.
    EXPECT_EQ(game.errors.linesWith("Switch to the same scene"), 0) << "the map comes once";
    // One event to try again and one to go to the map, for the whole journey.
    EXPECT_EQ(heard.size(), 2u);
    game.expectInSyncWithServer();
}

TEST_P(PvPEndScenes, ClosingTheConflictReturnsToTheMap)
{
    game.server().forceConflict();
    takeTheFirstLayer(proto::Currency::CurrencyCoins);
    game.waitForScene("BATTLE_PVP_CONFLICT");
    EXPECT_EQ(game.find<CurrencyDisplay>()->amount(), 200) << "the coins price";
    tapTwice("closeButton");
    game.waitForScene("GAME_MENU");
    EXPECT_THAT(heard, testing::ElementsAre("BattlePvPCompleteSceneConfirmEvent.GO_TO_WORLD_MAP "));
    // The one request is the entry at the start: closing must not enter again as trying again
    // does.
    EXPECT_TRUE(requestsOf(game, proto::ReqRepType::EnterLocation).size() == 1);
}

// Every test above runs once for each screen.
INSTANTIATE_TEST_SUITE_P(, PvPEndScenes, testing::Values("phone", "tablet"));

} // namespace

} // namespace tarrowind
