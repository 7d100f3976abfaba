#include "game/features/rewards/daily/ShowDailyRewardTask.h"

#include "game/core/Constants.h"
#include "game/core/GameMonitor.h"
#include "game/core/Globals.h"
#include "game/features/rewards/daily/DailyRewardCalendarPopUp.h"
#include "game/features/rewards/daily/DailyRewardEvents.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/GamePlayer.h"

namespace tarrowind {

void ShowDailyRewardTask::execute()
{
    auto& model = global<DailyRewardAvailabilityModel>();
    const bool shows = !GameMonitor::isInTutorial() &&
                       signedInPlayer().playerTokens().hasOnBoardingToken(Constants::TUTORIAL_ACTIVATE_ADD_LANTERN) &&
                       model.isAvailable && !model.calendarForceShown;
    // Only the first arrival of a run has the chance, whether or not it took it.
    model.calendarForceShown = true;
    if (!shows) {
        completeSoon();
        return;
    }
    // A player quick to the nav button may have opened it as the menu came up. That one is the run's showing:
    // a second over it would share its pack, and empty it under the first when it closed.
    _calendar = openCalendar();
    if (!_calendar)
        _calendar = PopUpManager::instance().addPopUp(make<DailyRewardCalendarPopUp>());
    _calendar->addEventListenerOnce(PopupBase::POP_UP_CLOSE, *this, [this](const Event&) {
        _calendar.reset();
        completeSoon();
    });
}

std::shared_ptr<PopupBase> ShowDailyRewardTask::openCalendar()
{
    for (const auto& popUp : PopUpManager::instance().popUps()) {
        if (auto calendar = std::dynamic_pointer_cast<DailyRewardCalendarPopUp>(popUp))
            return calendar;
    }
    return nullptr;
}

void ShowDailyRewardTask::completeSoon()
{
    _delay = setTimeout(*this, COMPLETION_DELAY, [this] { dispatchCompleteSignal(); });
}

} // namespace tarrowind
