/*
 * Guards switch requests with a shared flag, which stays set after a successful request until
 * other code clears it, as MenuContainer does on reaching the map.
 */
#include "game/shell/menu/MenuSwitch.h"

#include "engine/display/DisplayObject.h"
#include "game/core/GameMonitor.h"

namespace tarrowind {

bool requestMenuSwitch(DisplayObject& from, MenuId menu, MenuData data, bool loadSavedProperties,
                       bool excludeFromMenuHistory)
{
    if (std::exchange(GameMonitor::isSwitchingGameMenuScene(), true))
        return false;
    from.dispatchEvent(GameMenuSceneSwitchEvent(GameMenuSceneSwitchEvent::SHOW, menu, std::move(data),
                                                loadSavedProperties, excludeFromMenuHistory));
    return true;
}

} // namespace tarrowind
