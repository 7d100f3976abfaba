/*
 * Reaches the table of menu screens through `global`, by type.
 */
#include "game/shell/MenuScreens.h"

#include "game/core/Globals.h"

namespace tarrowind {

MenuScreens& MenuScreens::instance()
{
    return global<MenuScreens>();
}

} // namespace tarrowind
