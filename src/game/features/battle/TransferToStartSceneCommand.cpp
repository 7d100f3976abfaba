/*
 * Chooses where the player starts and queues the tasks that lead there, which the base class then
 * runs one after another. Without an ongoing battle that is the game menu. A battle that the model
 * can parse is loaded and resumed, and one that it cannot parse leads to the menu after the world
 * map has been loaded.
 */
#include "game/features/battle/TransferToStartSceneCommand.h"

#include "game/core/Constants.h"
#include "game/core/EventTracker.h"
#include "game/events/SceneEvents.h"
#include "game/events/SceneTransferCompleteEvent.h"
#include "game/features/battle/models/BattleModel.h"
#include "game/features/battle/tasks/BattleLoadCommand.h"
#include "game/features/battle/tasks/LoadBattleAsyncTask.h"
#include "game/features/battle/tasks/LoadWorldMapAsyncTask.h"
#include "game/features/battle/tasks/StartFightCommand.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/GamePlayer.h"
#include "game/shell/BattleEntrySteps.h"
#include "game/tasks/GenericTasks.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/audio/AudioHelper.h"
#include "game/utils/AnimationClockController.h"

namespace tarrowind {

void TransferToStartSceneCommand::execute()
{
    signedInPlayer().updateSettings();
    AnimationClockController::resume();

    const auto& battle = signedInPlayer().ongoingBattle;
    if (!battle) {
        addGameMenuTasks();
    } else if (_battleModel->parseTO(*battle)) {
        // Parsing also fills the model, on which the tasks for resuming rely, so it has to come
        // before they are queued.
        addResumeTasks();
    } else {
        // The map was left unloaded for a battle that turns out to be unplayable.
        addTask(make<LoadWorldMapAsyncTask>());
        addGameMenuTasks();
    }
    // The base class starts the queue, so all tasks have to be in it by now.
    BatchCommand::execute();
}

void TransferToStartSceneCommand::addGameMenuTasks()
{
    addTask(make<DispatchEventTask>(SceneTransferEvent(SceneTransferEvent::SCENE_GAME_MENU)));
    // The preloader's assets are purged only after the menu scene has reported its arrival, so
    // they last through the transfer.
    addTask(make<WaitForEventTask>(SceneTransferCompleteEvent::TYPE));
    addTask(make<ExecuteFunctionTask>(*this, [] { PreloaderAssets::purge(); }));
}

void TransferToStartSceneCommand::addResumeTasks()
{
    addTask(make<ExecuteFunctionTask>(
        *this, [] { AudioHelper::instance().stopSound(AudioHelper::MUSIC_GAME_BG, MUSIC_FADE_SECONDS); }));
    addTask(make<ExecuteFunctionTask>(*this, [this] {
        EventTracker::logEvent(Constants::EVENT_BATTLE_RESUME, {{"locationId", _battleModel->locationId()},
                                                                {"layerNumber", _battleModel->currentPhaseNum()}});
    }));
    // This hook is optional. It is called while the queue is being built, but the task that it
    // returns runs later, just before the battle is loaded.
    if (const auto& beforeLoad = BattleEntrySteps::instance().beforeLoad)
        addTask(beforeLoad());
    addTask(make<BattleLoadCommand>());
    addTask(make<LoadBattleAsyncTask>());
    addTask(make<ExecuteFunctionTask>(*this, [] { PreloaderAssets::purge(); }));
    addTask(make<StartFightCommand>(StartFightCommand::Occasion::Entry));
}

} // namespace tarrowind
