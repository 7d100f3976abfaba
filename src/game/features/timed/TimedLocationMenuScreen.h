#pragma once

#include "game/shell/menu/MenuContent.h"
#include "proto/Forward.h"

namespace tarrowind {

class HonourPoints;
class Scale9Image;
class ScreenNavigator;
class TabBar;
class TimedLocationVO;

/// One event: its banner, and a tab for each of its locations. It closes itself when the event ends.
class TimedLocationMenuScreen : public MenuContent {
public:
    /// Without an id, a screen that comes back with its saved state shows the event that it last showed.
    explicit TimedLocationMenuScreen(std::optional<std::string> timedLocationId);

protected:
    void onInitialize() override;
    void onDispose() override;

private:
    static constexpr Size SIZE{790, 575};
    static constexpr double MARGIN = 14;
    static constexpr double TABS_LEFT = 40;
    static constexpr double TABS_TOP = 126;
    static constexpr double CONTENT_TOP = 180;

    void setData(const std::string& timedLocationId);
    void addHeading();
    void addTabs();
    void showSelectedLocation();
    void placeFrame(int tabIndex, std::uint32_t colour);

    std::optional<std::string> _requestedId;
    std::shared_ptr<TimedLocationVO> _timedLocation;

    std::shared_ptr<TabBar> _tabBar;
    std::shared_ptr<Scale9Image> _leftContentBorder;
    std::shared_ptr<Scale9Image> _rightContentBorder;
    std::shared_ptr<ScreenNavigator> _screenNavigator;
    std::shared_ptr<HonourPoints> _honourPoints;
};

} // namespace tarrowind
