/*
 * Fights through the arena from the entry screen to the top layer, then checks the master's popup,
 * the single exit request it sends, and the entry screen that afterwards refuses further attacks.
 * The fixture starts the game before the test body runs. The popup, the battle's end scene and the
 * menu have to be passed in that order before the entry screen is opened again.
 */
#include "game/core/GameMonitor.h"
#include "game/features/arena/entry/GoToPvPContent.h"
#include "game/features/battle/Character.h"
#include "game/features/battle/models/BattleModel.h"
#include "game/features/battle/popups/PVPMasterPopUp.h"
#include "game/features/battle/popups/PVPProtectChoice.h"
#include "game/model/content/Localization.h"
#include "game/model/player/PlayerProfile.h"
#include "game/ui/controls/currency/SpendCurrencyButton.h"
#include "journeys/arena/ArenaSteps.h"
#include "support/driver/BattleRoadSteps.h"
#include "support/driver/Journey.h"
#include "support/driver/MapSteps.h"
#include "support/driver/SessionSteps.h"

namespace tarrowind {

namespace {

using proto::ReqRepType;

/// A player who fights his way up every layer of the arena, passing by the chance to hold each.
struct PvPMaster : JourneyOnEachScreen {
    PvPMaster() { game.start("all"); }

    void openEntryScreen()
    {
        tapMapLocation(game, "crownArena");
        game.waitFor<GoToPvPContent>();
    }

    /// Until the top layer falls; the first protect choice is photographed.
    void climbToTheTop()
    {
        // The qualifier picks the free function; unqualified, the name would find this member,
        // which takes no arguments.
        tarrowind::climbToTheTop(game, [this] {
            game.runFor(500);
            screenshot("pvp-protect-choice");
        });
    }
};

TEST_P(PvPMaster, ClearingTheTopLayerCrownsThePlayerAndEndsHisAttacks)
{
    openEntryScreen();
    game.runFor(1000);
    game.tap("attackForCoins");
    waitForFight(game);
    climbToTheTop();
    game.runFor(1000);
    screenshot("pvp-master-popup");

    EXPECT_TRUE(game.shows(Localization::getText("crownArena")));
    EXPECT_TRUE(game.shows(game.profile().name()));
    EXPECT_TRUE(game.shows("X80")) << "the honour of the top layer";
    EXPECT_TRUE(game.shows("Your layer now yields 60 gems a day.")) << "2.5 gems an hour";
    EXPECT_TRUE(requestsOf(game, ReqRepType::PvPExitLocation).empty()) << "nothing is sent before the confirm";

    // The centre is taken before the first tap, because the popup may already be going when the
    // second falls; both taps hit the same spot.
    const Point confirm = game.find("confirmButton")->boundsIn(nullptr).center();
    game.tapAt(confirm);
    game.tapAt(confirm);
    game.waitForScene("BATTLE_PVP_COMPLETE");
    const auto exits = requestsOf(game, ReqRepType::PvPExitLocation);
    ASSERT_EQ(exits.size(), 1u) << "the popup answers once";
    // Layers count from 0, so the top of the five is number 4.
    EXPECT_EQ(exits.front().reqPvPExitLocation->layerNumber, 4);
    EXPECT_EQ(game.profile().getOccupiedLocation("crownArena")->layerNumber, 4);

    game.tap("confirm");
    game.waitForScene("GAME_MENU");
    openEntryScreen();
    game.waitFor("masterCrown");
    game.runFor(1000);
    screenshot("pvp-entry-crowned");
    // Neither currency buys another attack while the player holds the top layer.
    EXPECT_FALSE(game.named<SpendCurrencyButton>("attackForCoins").isEnabled());
    EXPECT_FALSE(game.named<SpendCurrencyButton>("attackForGems").isEnabled());
    game.expectInSyncWithServer();
}

INSTANTIATE_TEST_SUITE_P(, PvPMaster, testing::Values("phone", "tablet"));

} // namespace

} // namespace tarrowind
