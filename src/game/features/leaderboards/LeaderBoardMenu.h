#pragma once

#include "engine/context/EventBus.h"
#include "game/features/leaderboards/LeaderBoardData.h"
#include "game/shell/menu/MenuContent.h"
#include "platform/Timers.h"

namespace tarrowind {

class Label;
class MenuAssetsLoadingScreen;
class ScreenNavigator;
class TabBar;

/// The leaderboards: the player's own rank, this month, this week, last month and last week, with a countdown to
/// the end of the running period. A period that ends while the screen is open brings fresh boards.
class LeaderBoardMenu : public MenuContent {
public:
    /// The screen wants boards, when it first shows and when a period ends.
    static constexpr EventType<Event> REQUEST_LEADERBOARD_DATA{"REQUEST_LEADERBOARD_DATA"};

    static constexpr char PLAYER_INFO[] = "PLAYER_INFO";
    static constexpr char MONTHLY[] = "MONTHLY";
    static constexpr char WEEKLY[] = "WEEKLY";
    static constexpr char LAST_MONTH[] = "LAST_MONTH";
    static constexpr char LAST_WEEK[] = "LAST_WEEK";

    LeaderBoardMenu();

    void leaderBoardDataReceived(std::shared_ptr<const LeaderBoardData> data);
    /// Null until the first boards come.
    const std::shared_ptr<const LeaderBoardData>& data() const { return _data; }

    /// Server milliseconds.
    double endOfWeek() const { return _endOfWeek; }

protected:
    void onInitialize() override;
    void onAddedToStage() override;
    void onDispose() override;

private:
    static constexpr double PANEL_WIDTH = 790;
    static constexpr double PANEL_HEIGHT = 575;
    static constexpr double TAB_WIDTH = 140;

    void createTabs();
    void setPeriodEnds();
    void updateTab();
    void setCountdownLabel();
    void onTick();
    void showParts(bool shown);

    std::shared_ptr<TabBar> _tabs;
    std::shared_ptr<ScreenNavigator> _navigator;
    std::shared_ptr<Label> _countdown;
    std::shared_ptr<MenuAssetsLoadingScreen> _loading;
    std::vector<std::shared_ptr<DisplayObject>> _parts;
    std::shared_ptr<const LeaderBoardData> _data;
    Timer _timer{1000};
    double _endOfMonth = 0;
    double _endOfWeek = 0;
    bool _hasAskedForData = false;
};

} // namespace tarrowind
