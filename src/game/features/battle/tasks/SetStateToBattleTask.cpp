/*
 * Checks the state before it sets one, so running this during a fight changes nothing.
 */
#include "game/features/battle/tasks/SetStateToBattleTask.h"

#include "game/features/battle/BattleService.h"

namespace tarrowind {

void SetStateToBattleTask::execute()
{
    if (_battleService->getState() == BattleService::BATTLE_PAUSE)
        _battleService->setState(BattleService::BATTLE);
}

} // namespace tarrowind
