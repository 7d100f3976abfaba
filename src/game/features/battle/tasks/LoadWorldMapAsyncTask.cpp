/*
 * Queues the world map's pack and completes once the loader reports a ratio of exactly 1; lower
 * ratios are ignored.
 */
#include "game/features/battle/tasks/LoadWorldMapAsyncTask.h"

#include "game/ui/assets/AssetPacks.h"

namespace tarrowind {

void LoadWorldMapAsyncTask::execute()
{
    auto& assets = WorldMapAssets::manager();
    assets.enqueue("worldmap");
    assets.loadQueue(*this, [this](double ratio) {
        if (ratio == 1)
            dispatchCompleteSignal();
    });
}

} // namespace tarrowind
