#include "game/features/leaderboards/LeaderboardsFeature.h"

#include "game/events/SceneEvents.h"
#include "game/features/leaderboards/LeaderBoardWinPopUpAsyncTask.h"
#include "game/shell/FeatureRegistry.h"
#include "game/shell/MenuEntrySteps.h"
#include "game/tasks/BatchCommand.h"

namespace tarrowind {

void registerLeaderboardsFeature(FeatureRegistry& registry)
{
    registry.menuEntry.add(MenuEntryStep::LeaderBoardWin, [](BatchCommand& sequence, const SceneTransferEvent&) {
        sequence.addTask(make<LeaderBoardWinPopUpAsyncTask>());
    });
}

} // namespace tarrowind
