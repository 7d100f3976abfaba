/*
 * Queues the steps that follow a lost battle and then lets the base class run them in the order
 * they were added. The defeat scene is requested first, the wind-down does its work behind it, and
 * the game menu comes when all of that is done.
 */
#include "game/features/battle/tasks/BattleDefeatCommand.h"

#include "game/dialogue/DialogueCheckTasks.h"
#include "game/events/SceneEvents.h"
#include "game/events/SceneTransferCompleteEvent.h"
#include "game/features/battle/BattleMusicTasks.h"
#include "game/features/battle/models/BattleModel.h"
#include "game/features/battle/tasks/ExitBattleAsyncTask.h"
#include "game/features/battle/tasks/ExitPvPAsyncTask.h"
#include "game/features/battle/tasks/LoadWorldMapAsyncTask.h"
#include "game/features/battle/tasks/UnloadBattleTask.h"
#include "game/tasks/GenericTasks.h"

namespace tarrowind {

void BattleDefeatCommand::execute()
{
    // An exit skips the dialogue check. Phases count from zero here: with 3 layers the last
    // argument is true at phase 2.
    if (!_event->isExit)
        addTask(make<DialogueCheckAsyncTask>(proto::DialogTiggerTypeTO::Defeated, _battleModel->locationId(),
                                             _battleModel->currentPhaseNum() == _battleModel->numLayers() - 1));
    addTask(make<ExitBattleMusicTask>(_battleModel->locationId()));
    addTask(make<DispatchEventTask>(SceneTransferEvent(SceneTransferEvent::SCENE_BATTLE_DEFEAT)));
    addTask(makeWindDown());
    addTask(make<DispatchEventTask>(SceneTransferEvent(SceneTransferEvent::SCENE_GAME_MENU)));
    BatchCommand::execute();
}

std::shared_ptr<Task> BattleDefeatCommand::makeWindDown() const
{
    const auto assets = make<BatchCommand>(SEQUENCE, "BatchAssets");
    // The battle is unloaded only once the defeat scene has taken its place. The wait starts after
    // the dispatch, so it relies on the transfer finishing later than that call.
    assets->addTask(make<WaitForEventTask>(SceneTransferCompleteEvent::TYPE));
    assets->addTask(make<UnloadBattleTask>());
    assets->addTask(make<LoadWorldMapAsyncTask>());

    // The three branches run side by side and the slowest decides: if the assets take 2.5 seconds
    // and the exit call 1, the scene still stays for 4.
    const auto windDown = make<BatchCommand>(PARALLEL, "BatchRPCCall");
    windDown->addTask(assets);
    if (_battleModel->isPVP())
        windDown->addTask(make<ExitPvPAsyncTask>(false));
    else
        windDown->addTask(make<ExitBattleAsyncTask>(false));
    windDown->addTask(make<WaitTask>(LEAST_SCENE_MILLISECONDS));
    return windDown;
}

} // namespace tarrowind
