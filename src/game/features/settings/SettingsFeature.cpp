#include "game/features/settings/SettingsFeature.h"

#include "game/events/SceneEvents.h"
#include "game/features/settings/ShowAppRatingPopUpAsyncTask.h"
#include "game/shell/FeatureRegistry.h"
#include "game/shell/MenuEntrySteps.h"
#include "game/tasks/BatchCommand.h"

namespace tarrowind {

void registerSettingsFeature(FeatureRegistry& registry)
{
    registry.menuEntry.add(MenuEntryStep::AppRating, [](BatchCommand& sequence, const SceneTransferEvent&) {
        sequence.addTask(make<ShowAppRatingPopUpAsyncTask>());
    });
}

} // namespace tarrowind
