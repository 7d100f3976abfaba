/*
 * Reaches the battle-entry steps through `global`, by their type alone.
 */
#include "game/shell/BattleEntrySteps.h"

#include "game/core/Globals.h"

namespace tarrowind {

BattleEntrySteps& BattleEntrySteps::instance()
{
    return global<BattleEntrySteps>();
}

} // namespace tarrowind
