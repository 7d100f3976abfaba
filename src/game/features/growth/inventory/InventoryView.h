#pragma once

#include "game/shell/menu/MenuContent.h"

namespace tarrowind {

class ScreenNavigator;
class TabBar;

/// The player's belongings under their tabs; today there is one, the resources.
class InventoryView : public MenuContent {
public:
    static constexpr char RESOURCES[] = "resources";

    InventoryView();

protected:
    void onInitialize() override;
    void onAddedToStage() override;

private:
    static constexpr double TAB_WIDTH = 150;

    std::shared_ptr<TabBar> _tabBar;
    std::shared_ptr<ScreenNavigator> _screens;
};

} // namespace tarrowind
