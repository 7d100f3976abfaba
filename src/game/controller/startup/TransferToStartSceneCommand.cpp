/*
 * Updates the signed-in player's settings, resumes the animation clock, then runs a sequence that
 * opens the game menu, waits for the transfer to complete and purges the preloader's assets.
 */
#include "game/controller/startup/TransferToStartSceneCommand.h"

#include "game/events/SceneEvents.h"
#include "game/events/SceneTransferCompleteEvent.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/GamePlayer.h"
#include "game/tasks/GenericTasks.h"
#include "game/utils/AnimationClockController.h"
#include "game/viewlayer/assetmanagers/AssetPacks.h"

namespace tarrowind {

void TransferToStartSceneCommand::execute()
{
    signedInPlayer().updateSettings();
    AnimationClockController::resume();

    // The tasks have to be added before the base class runs the sequence.
    addGameMenuTasks();
    BatchCommand::execute();
}

void TransferToStartSceneCommand::addGameMenuTasks()
{
    addTask(make<DispatchEventTask>(SceneTransferEvent(SceneTransferEvent::SCENE_GAME_MENU)));
    addTask(make<WaitForEventTask>(SceneTransferCompleteEvent::TYPE));
    addTask(make<ExecuteFunctionTask>(*this, [] { PreloaderAssets::purge(); }));
}

} // namespace tarrowind
