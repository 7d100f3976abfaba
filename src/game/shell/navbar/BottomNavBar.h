#pragma once

#include "game/shell/navbar/NavigationBar.h"

namespace tarrowind {

class UnreadNotificationButton;

/// Mail and settings on the left, the main screens on the right.
class BottomNavBar : public NavigationBar {
public:
    BottomNavBar();

    void turnOnTutorialOnCreationComplete() override;

protected:
    void onInitialize() override;

private:
    static constexpr double GAP = 15;
    static constexpr double MARGIN = 10;

    void updateUnreadCount();
    static void highlight(const Button& button, std::string_view stepId);

    std::shared_ptr<UnreadNotificationButton> _mailBoxButton;
    std::shared_ptr<Button> _teamButton;
    std::shared_ptr<Button> _allHeroesButton;
    std::shared_ptr<Button> _callToArmsButton;
};

} // namespace tarrowind
