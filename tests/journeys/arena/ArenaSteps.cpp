/*
 * Steps that bring a journey into the arena, up its layers or to the quick combat popup. Each one
 * drives the game through taps or events and returns once the awaited answer, screen or popup is
 * there, so that a caller can go on at once.
 */
#include "journeys/arena/ArenaSteps.h"

#include "engine/context/EventBus.h"
#include "game/core/GameMonitor.h"
#include "game/events/PvPEvents.h"
#include "game/features/arena/layers/PVPLayers.h"
#include "game/features/arena/quickcombat/QuickCombatConfirmPopUp.h"
#include "game/features/battle/Character.h"
#include "game/features/battle/entry/GoToBattleContent.h"
#include "game/features/battle/models/BattleModel.h"
#include "game/features/battle/popups/PVPMasterPopUp.h"
#include "game/features/battle/popups/PVPProtectChoice.h"
#include "support/driver/MapSteps.h"

namespace tarrowind {

void storeAMatch(Driver& game)
{
    Scope listening;
    bool answered = false;
    // Listening starts before the request goes out, so an answer cannot slip by unheard.
    game.get<EventBus>().addEventListener(PvPMatchEvent::MATCH_REFRESH, listening, [&] { answered = true; });
    game.dispatch(PvPMatchEvent(PvPMatchEvent::REQUEST_MATCH_REFRESH, {"crownArena"}));
    game.waitUntil("the match", [&] { return answered; });
}

void openPvPLayers(Driver& game)
{
    showOnMap(game, "crownArena");
    game.tap("crownArena");
    game.tap("layers");
    game.waitFor<PVPLayers>();
}

// The climbing is done inside the wait's condition: each check takes one step, and only the
// master's popup ends it.
void climbToTheTop(Driver& game, const std::function<void()>& atFirstChoice)
{
    bool offered = false;
    game.waitUntil(
        "the master's popup",
        [&] {
            if (game.find<PVPMasterPopUp>())
                return true;
            if (game.find<PVPProtectChoice>()) {
                // The flag is set at the first offer, so the callback does not run again on later
                // layers.
                if (!offered && atFirstChoice)
                    atFirstChoice();
                offered = true;
                game.tap("continueButton");
                // Without this wait the next check could find the same popup and tap it again.
                game.waitUntilGone<PVPProtectChoice>();
                return false;
            }
            // The battle's model is asked for only in the battle scene. Enemies are emptied of
            // health at each check, so those who come in later fall too.
            if (GameMonitor::currentSceneName() == "BATTLE") {
                for (const auto& enemy : game.get<BattleModel>().currentEnemies())
                    enemy->setCurrentHealth(0);
            }
            return false;
        },
        120'000);
}

void openQuickCombat(Driver& game, const std::string& locationId)
{
    tapMapLocation(game, locationId);
    game.waitFor<GoToBattleContent>();
    game.runFor(500);
    game.tap("quickCombat");
    game.waitFor<QuickCombatConfirmPopUp>();
    game.runFor(500);
}

} // namespace tarrowind
