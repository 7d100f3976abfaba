/*
 * Reaches the features' menu-entry rows through `global`, by type alone.
 */
#include "game/shell/MenuEntrySteps.h"

#include "game/core/Globals.h"

namespace tarrowind {

MenuEntrySteps& MenuEntrySteps::instance()
{
    return global<MenuEntrySteps>();
}

} // namespace tarrowind
