#pragma once

#include "engine/context/Mediator.h"
#include "game/viewlayer/components/navbar/NavigationBar.h"

namespace tarrowind {

/// The daily reward, the event board, the collection book and the leaderboard.
class RightNavBar : public NavigationBar {
public:
    RightNavBar();

protected:
    void onInitialize() override;

private:
    void openCalendar();

    std::shared_ptr<Button> _dailyRewardButton;
};

/// The bar needs nothing of the context: its requests bubble to the menu scene.
class RightNavBarMediator : public Mediator<RightNavBar> {};

} // namespace tarrowind
