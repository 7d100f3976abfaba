/*
 * Queues the way from a finished battle back to the game menu, then has the base class run it.
 */
#include "game/features/battle/tasks/BattleExitCommand.h"

#include "game/events/SceneEvents.h"
#include "game/features/battle/tasks/LoadWorldMapAsyncTask.h"
#include "game/features/battle/tasks/UnloadBattleTask.h"
#include "game/tasks/GenericTasks.h"

namespace tarrowind {

void BattleExitCommand::execute()
{
    // After a quick combat nothing is unloaded or loaded, and the transfer is the only step.
    if (!_event->wasQuickCombat) {
        addTask(make<UnloadBattleTask>());
        addTask(make<LoadWorldMapAsyncTask>());
    }
    addTask(make<DispatchEventTask>(SceneTransferEvent(SceneTransferEvent::SCENE_GAME_MENU, true)));
    BatchCommand::execute();
}

} // namespace tarrowind
