/*
 * Picks its steps when it runs, not when it is built, because whether the entry was withdrawn is
 * settled only by then.
 */
#include "game/features/battle/tasks/OnwardFromEntryCommand.h"

#include "game/events/SceneEvents.h"
#include "game/features/battle/tasks/EnterMapLocationAsyncTask.h"
#include "game/features/battle/tasks/LoadWorldMapAsyncTask.h"
#include "game/features/battle/tasks/UnloadBattleTask.h"
#include "game/tasks/GenericTasks.h"

namespace tarrowind {

void OnwardFromEntryCommand::execute()
{
    if (_entry->isWithdrawn()) {
        addTask(make<UnloadBattleTask>());
        addTask(make<LoadWorldMapAsyncTask>());
        addTask(make<DispatchEventTask>(SceneTransferEvent(SceneTransferEvent::SCENE_GAME_MENU)));
    } else {
        for (auto& task : _onward)
            addTask(std::move(task));
    }
    // After a move the vector holds emptied pointers; after a withdrawal, this releases the battle
    // steps that will not run.
    _onward.clear();
    BatchCommand::execute();
}

} // namespace tarrowind
