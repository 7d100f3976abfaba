/*
 * Queues every step from tearing down the old session to showing the first scene, then runs them
 * in sequence. The add methods only line tasks up; nothing happens until BatchCommand::execute(),
 * so the order of the calls is the order of the work. Login and sync come before the art, and the
 * clocks start last. SessionSteps supplies the start scene and extra tear-down steps.
 */
#include "game/features/startup/GameLoginAndLoadCommand.h"

#include "game/clocks/ClockManager.h"
#include "game/events/LoadingEvents.h"
#include "game/events/SceneEvents.h"
#include "game/events/SceneTransferCompleteEvent.h"
#include "game/features/startup/CloseAllOverlaysTask.h"
#include "game/features/startup/GameLoginAsyncTask.h"
#include "game/features/startup/SyncPlayerAsyncTask.h"
#include "game/features/startup/art/DeleteRemovedFilesTask.h"
#include "game/features/startup/art/DownloadMainAssetsAsyncTask.h"
#include "game/features/startup/art/ExtractMainAssetsAsyncTask.h"
#include "game/features/startup/art/LoadAssetsAsyncTask.h"
#include "game/features/startup/art/LoadInstalledPackTasks.h"
#include "game/shell/ReactivateMonitorService.h"
#include "game/shell/SessionSteps.h"
#include "game/tasks/GenericTasks.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/audio/AudioHelper.h"
#include "game/utils/AnimationClockController.h"

namespace tarrowind {

void GameLoginAndLoadCommand::execute()
{
    addTearDownTasks();
    addTask(make<GameLoginAsyncTask>());
    addTask(make<SyncPlayerAsyncTask>());
    addArtTasks();
    // The factory is called now, but its task waits for its turn. If none is set, the sequence
    // goes on without a scene step.
    if (const auto& startScene = SessionSteps::instance().startScene)
        addTask(startScene());
    // Ends the ban that addTearDownTasks() sets, so the popup cannot appear during the reload.
    addTask(make<ExecuteFunctionTask>(*this, [this] { _reactivateMonitor->allowReactivatePopup(); }));
    addTask(make<ExecuteFunctionTask>(*this, [this] { _clockManager->start(); }));
    BatchCommand::execute();
}

void GameLoginAndLoadCommand::addTearDownTasks()
{
    addTask(make<ExecuteFunctionTask>(*this, [] { AudioHelper::instance().deleteAllSounds(); }));
    addTask(make<ExecuteFunctionTask>(*this, [] { AnimationClockController::purge(); }));
    addTask(make<ExecuteFunctionTask>(*this, [this] { _clockManager->removeAndStopAll(); }));
    addTask(make<CloseAllOverlaysTask>());
    addTask(make<ExecuteFunctionTask>(*this, [this] { _reactivateMonitor->disableReactivatePopup(); }));

    addTask(make<LoadPreloaderAsyncTask>());
    addTask(make<DispatchEventTask>(SceneTransferEvent(SceneTransferEvent::SCENE_PRELOADER)));
    // The event before this only asks for the transfer. This wait holds back the steps below,
    // which release packs that the old scene draws from.
    addTask(make<WaitForEventTask>(SceneTransferCompleteEvent::TYPE));

    // Only now has the old scene, which drew from these packs, gone.
    for (const auto& tearDown : SessionSteps::instance().tearDown)
        addTask(tearDown());
    addTask(make<ExecuteFunctionTask>(*this, [] { WorldMapAssets::purge(); }));
    addTask(make<ExecuteFunctionTask>(*this, [] { LobbyAssets::purge(); }));
}

void GameLoginAndLoadCommand::addArtTasks()
{
    // The music waits for the sync, which brings the player's switch for it.
    addTask(make<ExecuteFunctionTask>(*this, [] {
        // The music plays on while the tasks below run, until the stop under the same
        // MUSIC_LOADING id.
        AudioHelper::instance().playEmbeddedAudio(AudioHelper::loadingMusic(), AudioHelper::MUSIC_LOADING,
                                                  MUSIC_FADE_IN_SECONDS);
    }));
    // The order matters: the art is downloaded, unpacked and rid of removed files before it is
    // loaded, and completion is announced only after that.
    addTask(make<DownloadMainAssetsAsyncTask>());
    addTask(make<ExtractMainAssetsAsyncTask>());
    addTask(make<DeleteRemovedFilesTask>());
    addTask(make<LoadAssetsAsyncTask>());
    addTask(make<ExecuteFunctionTask>(
        *this, [] { AudioHelper::instance().stopSound(AudioHelper::MUSIC_LOADING, MUSIC_FADE_OUT_SECONDS); }));
    addTask(make<DispatchEventTask>(ResourcesEvent(ResourcesEvent::MAIN_ASSETS_LOADING_COMPLETE)));
}

} // namespace tarrowind
