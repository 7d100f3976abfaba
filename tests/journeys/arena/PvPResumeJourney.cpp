/*
 * Fells the bottom layer, restarts the game while the protect choice is open, and checks that the
 * choice comes back and can go either way. The fixture does all of this before each test, so the
 * bodies begin in the restarted battle.
 */
#include "game/features/battle/Character.h"
#include "game/features/battle/models/BattleModel.h"
#include "game/features/battle/popups/PVPProtectChoice.h"
#include "game/model/player/PlayerProfile.h"
#include "support/driver/BattleRoadSteps.h"
#include "support/driver/BattleSteps.h"
#include "support/driver/Journey.h"

namespace tarrowind {

namespace {

using proto::AuditChangeType;

/// The game closes while the chance to hold the arena's bottom layer is shown.
struct PvPResume : Journey {
    PvPResume()
    {
        game.start("all");
        enterLocation(game, "crownArena", proto::Currency::CurrencyCoins);
        // Zero health ends the layer without a fight being played.
        for (const auto& enemy : game.get<BattleModel>().currentEnemies())
            enemy->setCurrentHealth(0);
        game.waitFor<PVPProtectChoice>();
        // The server hears of the layer's end before the game goes.
        EXPECT_EQ(audits(game, AuditChangeType::BattleLayerEnd).size(), 1);
        game.restart("BATTLE");
    }
};

TEST_F(PvPResume, TheFallenLayerIsOfferedAgainAndEndsOnce)
{
    game.waitFor<PVPProtectChoice>();
    EXPECT_EQ(game.get<BattleModel>().currentPhaseNum(), 0);
    game.tap("protectButton");
    game.waitForScene("BATTLE_PVP_COMPLETE");

    // Still one after the restart: the choice shown again must not report the layer's end a second
    // time.
    EXPECT_EQ(audits(game, AuditChangeType::BattleLayerEnd).size(), 1);
    const auto* held = game.profile().getOccupiedLocation("crownArena");
    ASSERT_TRUE(held);
    EXPECT_EQ(held->layerNumber, 0);
    game.expectInSyncWithServer();
}

TEST_F(PvPResume, GoingOnFightsTheNextLayerAsTheServerKnowsIt)
{
    game.waitFor<PVPProtectChoice>();
    game.tap("continueButton");
    waitForBattleState(game, BattleService::BATTLE);

    EXPECT_EQ(game.get<BattleModel>().currentPhaseNum(), 1);
    EXPECT_EQ(audits(game, AuditChangeType::BattleLayerEnd).size(), 1);
    // The felled enemies stood at zero, so health above it shows that the next layer's enemies are
    // in place.
    EXPECT_GT(game.get<BattleModel>().currentEnemies().at(0)->currentHealth(), 0);
}

} // namespace

} // namespace tarrowind
