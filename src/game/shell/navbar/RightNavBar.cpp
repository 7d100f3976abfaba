/*
 * Stacks the daily reward above three menu buttons in a centred column. The menu buttons are wired
 * by `NavigationBar`; the reward button opens its calendar through `openCalendar()`, which locks
 * the button until the calendar closes.
 */
#include "game/shell/navbar/RightNavBar.h"

#include "engine/ui/layout/LayoutData.h"
#include "game/shell/MenuMap.h"
#include "game/shell/navbar/DailyRewardButton.h"
#include "game/utils/DeviceHelper.h"

namespace tarrowind {

RightNavBar::RightNavBar()
{
    // Matches the base class's tablet scaling: 120 * 0.75 = 90.
    setWidth(DeviceHelper::isTablet() ? THICKNESS * TABLET_SCALE : THICKNESS);
}

void RightNavBar::onInitialize()
{
    const auto column =
        addChild(make<LayoutGroup>(VerticalLayout{.gap = 10, .horizontalAlign = HorizontalAlign::Center}));
    setLayoutData(*column, centerInParent());

    _dailyRewardButton = column->addChild(make<DailyRewardButton>());
    _dailyRewardButton->onTriggered.add(*this, &RightNavBar::openCalendar);
    createButton(MenuId::EVENT_BOARD, "button_eventsBoard", *column);
    createButton(MenuId::ARCANA, "button_arcana", *column);
    createButton(MenuId::LEADERBOARD, "button_leaderboard", *column);
}

void RightNavBar::openCalendar()
{
    // The calendar has no overlay, so nothing else would stop a second one.
    const auto calendar =
        addPopUp(MenuSceneParts::instance().makeDailyRewardCalendarPopup, "daily reward calendar", false);
    // Without a calendar no close event would ever come, so the button must not be locked.
    if (!calendar)
        return;
    _dailyRewardButton->setTouchable(false);
    // Each opening registers its own listener on the new calendar, and one call is enough to
    // unlock the button.
    calendar->addEventListenerOnce(PopupBase::POP_UP_CLOSE, *this, [this] { _dailyRewardButton->setTouchable(true); });
}

} // namespace tarrowind
