#pragma once

#include "game/shell/navbar/NavigationBar.h"

namespace tarrowind {

class DailyRewardButton;

/// The daily reward, the event board, the collection book and the leaderboard.
class RightNavBar : public NavigationBar {
public:
    RightNavBar();

protected:
    void onInitialize() override;

private:
    void openCalendar();

    std::shared_ptr<DailyRewardButton> _dailyRewardButton;
};

} // namespace tarrowind
