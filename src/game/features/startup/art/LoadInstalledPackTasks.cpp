/*
 * Queues one embedded folder with the given manager and completes the task when its load ratio
 * reaches 1; the two tasks differ only in manager and folder.
 */
#include "game/features/startup/art/LoadInstalledPackTasks.h"

#include "game/ui/assets/AssetPacks.h"

namespace tarrowind {

void LoadInstalledPackTask::load(ExtendedAssetManager& manager, std::string_view folder)
{
    manager.enqueueEmbedded(folder);
    manager.loadQueue(*this, [this](double ratio) {
        if (ratio == 1)
            dispatchCompleteSignal();
    });
}

void LoadEmbeddedAsyncTask::execute()
{
    load(EmbeddedAssets::manager(), "persistentEmdedded");
}

void LoadPreloaderAsyncTask::execute()
{
    load(PreloaderAssets::manager(), "preloader");
}

} // namespace tarrowind
