/*
 * Reaches the features' menu parts through `global`, by type alone.
 */
#include "game/shell/MenuMap.h"

#include "game/core/Globals.h"

namespace tarrowind {

MenuSceneParts& MenuSceneParts::instance()
{
    return global<MenuSceneParts>();
}

} // namespace tarrowind
