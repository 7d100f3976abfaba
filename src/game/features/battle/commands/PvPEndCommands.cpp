/*
 * Builds three task chains for the end of a PvP battle: settling a win, showing its end scene and
 * entering the location again. Each execute() queues its tasks in order and then calls
 * BatchCommand::execute() to run them, so tasks must be added before that call. The end scene's
 * chain stops at a wait, and an event from the scene either lets it go on to the game menu or ends
 * it early.
 */
#include "game/features/battle/commands/PvPEndCommands.h"

#include "game/events/MapLocationEvent.h"
#include "game/events/SceneEvents.h"
#include "game/features/battle/BattleMusicTasks.h"
#include "game/features/battle/models/BattleModel.h"
#include "game/features/battle/tasks/AddBattleRewardsTask.h"
#include "game/features/battle/tasks/ExitBattleEventTrackTask.h"
#include "game/features/battle/tasks/ExitPvPAsyncTask.h"
#include "game/features/battle/tasks/LoadWorldMapAsyncTask.h"
#include "game/features/battle/tasks/UnloadBattleTask.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/GamePlayer.h"
#include "game/tasks/GenericTasks.h"

namespace tarrowind {

void PVPWinCommand::execute()
{
    addTask(make<ExitBattleMusicTask>(_battleModel->locationId()));
    addTask(make<ExitBattleEventTrackTask>(true));

    const auto exit = make<ExitPvPAsyncTask>(true);
    // A nested sequence, so that the rewards are added only after the exit task has finished.
    const auto settlement = make<BatchCommand>(SEQUENCE, "BatchRPCCall");
    settlement->addTask(exit);
    settlement->addTask(make<AddBattleRewardsTask>());
    addTask(settlement);

    // The outcome is asked for inside a queued function, because while the chain is being built
    // the exit task has not yet run.
    addTask(make<ExecuteFunctionTask>(*this, [this, &exit = *exit] {
        // Without an end scene, nothing else would take the player off the battlefield.
        if (!exit.hasOutcome())
            dispatch(ExitBattleEvent(false));
    }));
    BatchCommand::execute();
}

void PVPEndSceneCommand::execute()
{
    // Only a layer conflict leads to the conflict scene; every other event type gets the complete
    // scene.
    const auto scene = _event->type() == PvPEvent::LAYER_CONFLICT ? SceneTransferEvent::SCENE_BATTLE_PVP_CONFLICT
                                                                  : SceneTransferEvent::SCENE_BATTLE_PVP_COMPLETE;
    addTask(make<DispatchEventTask>(SceneTransferEvent(scene, false, _battleModel->locationId())));

    // The battle is unloaded after this wait, so it stays loaded while the end scene is up.
    const auto leaving = make<WaitForEventTask>(BattlePvPEndSceneEvent::GO_TO_WORLD_MAP);
    addTask(leaving);
    addTask(make<UnloadBattleTask>());
    addTask(make<LoadWorldMapAsyncTask>());
    addTask(make<DispatchEventTask>(SceneTransferEvent(SceneTransferEvent::SCENE_GAME_MENU)));

    // The next battle's end brings a chain of its own. This one ends first, so that the wait leads nowhere.
    addContextListener(BattlePvPEndSceneEvent::TRY_AGAIN, [this, &leaving = *leaving] {
        dispatchCompleteSignal();
        leaving.dispatchCompleteSignal();
    });
    BatchCommand::execute();
}

void PVPTryAgainCommand::execute()
{
    // Needs a stored conflict, as value() is called without a check. The currency is copied before
    // the queued tasks run.
    const auto currency = signedInPlayer().pvpConflict.value().currency;
    addTask(make<UnloadBattleTask>());
    addTask(make<LoadWorldMapAsyncTask>());
    addTask(make<DispatchEventTask>(MapLocationEvent(_event->locationID, currency)));
    BatchCommand::execute();
}

} // namespace tarrowind
