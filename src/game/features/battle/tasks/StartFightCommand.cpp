/*
 * Queues the way from a loaded battle to a running fight as one sequence. The scene is requested
 * and the battle started first, then a parallel group handles the arrival, and the tutorial, the
 * tarot cards and a wait follow before the fight is let run.
 */
#include "game/features/battle/tasks/StartFightCommand.h"

#include "game/core/Constants.h"
#include "game/events/SceneEvents.h"
#include "game/events/SceneTransferCompleteEvent.h"
#include "game/features/battle/BattleMusicTasks.h"
#include "game/features/battle/BattleService.h"
#include "game/features/battle/dialogue/DialogueCheckInBattleAsyncTask.h"
#include "game/features/battle/models/BattleModel.h"
#include "game/features/battle/tasks/BattleStartWaitTask.h"
#include "game/features/battle/tasks/SetStateToBattleTask.h"
#include "game/shell/tutorial/TutorialCheckAsyncTask.h"
#include "game/tasks/GenericTasks.h"

namespace tarrowind {

void StartFightCommand::execute()
{
    addTask(make<DispatchEventTask>(SceneTransferEvent(SceneTransferEvent::SCENE_BATTLE)));
    // Wrapped in a task so that the battle starts when its turn comes, not while the steps are
    // still being queued.
    addTask(make<ExecuteFunctionTask>(*this, [this] { _battleService->startBattle(); }));

    // These three run side by side, so the music and the dialogue need not wait for the scene
    // change to finish.
    const auto arrival = make<BatchCommand>(PARALLEL, "enterBattleParallel");
    arrival->addTask(make<WaitForEventTask>(SceneTransferCompleteEvent::TYPE));
    arrival->addTask(make<EnterBattleMusicTask>(_battleModel->locationId()));
    arrival->addTask(make<DialogueCheckInBattleAsyncTask>(proto::DialogTiggerTypeTO::EnterLayer));
    addTask(arrival);

    addTask(make<DialogueFinishedCheckAsyncTask>());
    // A repeated battle skips the check for the first battle's tutorial.
    if (_occasion == Occasion::Entry)
        addTask(make<TutorialCheckAsyncTask>(Constants::TUTORIAL_ACTIVATE_FIRST_BATTLE));
    addTask(make<ExecuteFunctionTask>(*this, [this] { _battleService->initTarots(); }));
    addTask(make<BattleStartWaitTask>());
    // Comes last, so a paused fight stays paused until the tarot cards are set up and the wait is
    // over.
    addTask(make<SetStateToBattleTask>());
    BatchCommand::execute();
}

} // namespace tarrowind
