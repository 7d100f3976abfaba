/*
 * Queues the steps that follow a won battle and runs them one after another: the usage event, the
 * closing dialogue, the music, the report to the server, the rewards and the victory scene. The
 * base class's execute is called last because the steps have to be queued first.
 */
#include "game/features/battle/tasks/BattleVictoryCommand.h"

#include "game/events/SceneEvents.h"
#include "game/features/battle/BattleMusicTasks.h"
#include "game/features/battle/dialogue/DialogueCheckInBattleAsyncTask.h"
#include "game/features/battle/models/BattleModel.h"
#include "game/features/battle/tasks/AddBattleRewardsTask.h"
#include "game/features/battle/tasks/ExitBattleAsyncTask.h"
#include "game/features/battle/tasks/ExitBattleEventTrackTask.h"
#include "game/tasks/GenericTasks.h"

namespace tarrowind {

void BattleVictoryCommand::execute()
{
    addTask(make<ExitBattleEventTrackTask>(true));
    addTask(make<DialogueCheckInBattleAsyncTask>(proto::DialogTiggerTypeTO::EndLayer));
    addTask(make<ExitBattleMusicTask>(_battleModel->locationId()));
    addTask(make<ExitBattleAsyncTask>(true));
    // When a popup has cut the chain off, the exit task above gives the rewards itself, so this
    // step pays in a chain that is still running.
    addTask(make<AddBattleRewardsTask>());
    addTask(make<DispatchEventTask>(SceneTransferEvent(SceneTransferEvent::SCENE_BATTLE_COMPLETE)));
    BatchCommand::execute();
}

} // namespace tarrowind
