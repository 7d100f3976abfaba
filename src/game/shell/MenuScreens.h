#pragma once

#include "game/events/MenuEvents.h"

#include <functional>
#include <map>

namespace tarrowind {

class MenuContent;

/// Which screen each menu id stands for. Each feature adds its own rows; the menu ignores a request for an id that
/// has none.
struct MenuScreens {
    using Factory = std::function<std::shared_ptr<MenuContent>(const MenuData& data)>;

    static MenuScreens& instance();

    std::map<MenuId, Factory> rows;
};

} // namespace tarrowind
