#pragma once

#include "engine/context/Mediator.h"
#include "game/events/DailyRewardAvailabilityEvent.h"
#include "game/features/rewards/daily/DailyRewardCalendarPopUp.h"
#include "game/features/rewards/daily/DailyRewardEvents.h"
#include "game/features/rewards/daily/DailyRewardPopUp.h"
#include "game/shell/navbar/DailyRewardButton.h"

namespace tarrowind {

/// Asks for the calendar's days when it has loaded, and gives it every answer.
class DailyRewardCalendarPopUpMediator final : public Mediator<DailyRewardCalendarPopUp> {
protected:
    void initialize() override
    {
        addViewListener(DailyRewardCalendarPopUp::REQUEST_DATA,
                        [this] { dispatch(DailyRewardDataRequestEvent(DailyRewardDataRequestEvent::REQUEST_DATA)); });
        addContextListener(DailyRewardDataResponseEvent::CALENDAR_DATA,
                           [this](const DailyRewardDataResponseEvent& event) { view().setUpListData(event.data); });
    }
};

/// Turns the claim popup's requests into the gamble and the claim, and hands it the outcome.
class DailyRewardPopUpMediator final : public Mediator<DailyRewardPopUp> {
protected:
    void initialize() override
    {
        addViewListener(DailyRewardPopUp::REQUEST_GAMBLE_STATUS,
                        [this] { dispatch(DailyRewardGambleEvent(DailyRewardGambleEvent::REQUEST_GAMBLE)); });
        addContextListener(DailyRewardGambleEvent::GAMBLE_RESPONSE,
                           [this](const DailyRewardGambleEvent& event) { view().setGambleResult(event.hasWon); });
        addViewListener(DailyRewardPopUp::CLAIM_CLICKED, [this](const DailyRewardClaimClickedEvent& event) {
            dispatch(
                DailyRewardClaimEvent(DailyRewardClaimEvent::CLAIM_DAILY_REWARD, event.hasGambled, event.gambleResult));
        });
    }
};

/// Rocks the nav button while a reward waits, and passes its polls on.
class DailyRewardButtonMediator final : public Mediator<DailyRewardButton> {
protected:
    void initialize() override
    {
        addContextListener(DailyRewardAvailabilityEvent::DAILY_REWARD_AVAILABLE, [this] { view().enableButton(); });
        addContextListener(DailyRewardAvailabilityEvent::DAILY_REWARD_NOT_AVAILABLE,
                           [this] { view().disableButton(); });
        addViewListener(DailyRewardButton::REQUEST_AVAILABILITY, [this] {
            dispatch(DailyRewardAvailabilityEvent(DailyRewardAvailabilityEvent::UPDATE_AVAILABILITY));
        });
    }
};

} // namespace tarrowind
