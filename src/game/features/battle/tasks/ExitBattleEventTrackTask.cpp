/*
 * Logs the battle's end under the location id held by the battle model, so it has to run while the
 * model still holds that battle.
 */
#include "game/features/battle/tasks/ExitBattleEventTrackTask.h"

#include "game/features/battle/models/BattleModel.h"
#include "game/features/battle/tasks/BattleUsageEvents.h"

namespace tarrowind {

void ExitBattleEventTrackTask::execute()
{
    BattleUsageEvents::logExit(_battleModel->locationId(), _isWin);
}

std::string ExitBattleEventTrackTask::getLabel() const
{
    return "Execute - Exit Location Event Tracking" + _battleModel->locationId();
}

} // namespace tarrowind
