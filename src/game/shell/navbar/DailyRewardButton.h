#pragma once

#include "engine/ui/controls/Button.h"
#include "game/ui/theme/UITheme.h"

namespace tarrowind {

/// Opens the daily-reward calendar. It is a still picture until the daily reward is built.
class DailyRewardButton : public Button {
public:
    DailyRewardButton()
    {
        setName("button_dailyReward");
        UITheme::setButtonCommonSkins(*this, name());
    }
};

} // namespace tarrowind
