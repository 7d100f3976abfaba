#pragma once

#include "game/events/MenuEvents.h"

namespace tarrowind {

class DisplayObject;

/// Takes the menu's switch lock and lets a switch request bubble from the view. While another switch holds
/// the lock it does nothing and gives false, so that a double tap switches once.
bool requestMenuSwitch(DisplayObject& from, MenuId menu, MenuData data = {}, bool loadSavedProperties = false,
                       bool excludeFromMenuHistory = false);

} // namespace tarrowind
