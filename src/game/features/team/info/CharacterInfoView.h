#pragma once

#include "game/shell/menu/MenuContent.h"

namespace tarrowind {

class CharacterCard;
class CharacterInfoWindow;
class ScreenNavigator;
class TabBar;

/// One card in full: its window, and beside it the tabs with its skill, leader skill and story.
class CharacterInfoView final : public MenuContent {
public:
    explicit CharacterInfoView(std::shared_ptr<CharacterCard> card);

protected:
    void onInitialize() override;
    void onCreationComplete() override;

private:
    static constexpr double WINDOW_WIDTH = 540;
    static constexpr double DETAILS_WIDTH = 340;
    static constexpr double GAP = 10;
    static constexpr double TAB_ICON_SCALE = 0.3;

    std::shared_ptr<LayoutGroup> createDetailsColumn();
    std::shared_ptr<DisplayObject> createTabIcon(const std::string& id) const;

    std::shared_ptr<CharacterCard> _card;
    std::shared_ptr<CharacterInfoWindow> _window;
    std::shared_ptr<TabBar> _tabBar;
    std::shared_ptr<ScreenNavigator> _panels;
};

} // namespace tarrowind
