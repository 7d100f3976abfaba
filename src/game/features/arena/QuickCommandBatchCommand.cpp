/*
 * Queues the three steps of a quick combat and then starts the sequence; the base call comes last
 * so that it finds them all.
 */
#include "game/features/arena/QuickCommandBatchCommand.h"

#include "game/features/arena/quickcombat/QuickCombatTasks.h"

namespace tarrowind {

void QuickCommandBatchCommand::execute()
{
    addTask(make<ShowQuickCombatAsyncTask>(_event->locationId));
    addTask(make<QuickCombatAddBattleRewardsTask>());
    addTask(make<QuickCombatShowResultTask>());
    BatchCommand::execute();
}

} // namespace tarrowind
