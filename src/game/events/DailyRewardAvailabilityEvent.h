#pragma once

#include "base/Event.h"

namespace tarrowind {

/// Asks whether today's daily reward can be claimed, and answers.
struct DailyRewardAvailabilityEvent : Event {
    using Type = EventType<DailyRewardAvailabilityEvent>;

    static constexpr Type UPDATE_AVAILABILITY{"DailyRewardAvailabilityEvent.UPDATE_AVAILABILITY"};
    static constexpr Type DAILY_REWARD_AVAILABLE{"DailyRewardAvailabilityEvent.DAILY_REWARD_AVAILABLE"};
    static constexpr Type DAILY_REWARD_NOT_AVAILABLE{"DailyRewardAvailabilityEvent.DAILY_REWARD_NOT_AVAILABLE"};

    explicit DailyRewardAvailabilityEvent(Type type) : Event(type) {}
};

} // namespace tarrowind
