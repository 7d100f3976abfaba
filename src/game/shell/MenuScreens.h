#pragma once

#include "game/events/MenuEvents.h"

#include <functional>
#include <map>

namespace tarrowind {

class MenuContent;

/// Which screen each menu id stands for. The menu ignores a request for one that has no row.
struct MenuScreens {
    using Factory = std::function<std::shared_ptr<MenuContent>(const MenuData& data)>;

    MenuScreens();

    static MenuScreens& instance();

    std::map<MenuId, Factory> rows;
};

} // namespace tarrowind
