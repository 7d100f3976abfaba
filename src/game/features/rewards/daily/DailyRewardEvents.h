#pragma once

#include "base/Event.h"
#include "proto/Rewards.h"

#include <memory>
#include <vector>

namespace tarrowind {

/// What a player found in the daily reward's state when the views last asked.
struct DailyRewardAvailabilityModel {
    bool isAvailable = false;
    /// The calendar opens by itself at most once in a run.
    bool calendarForceShown = false;
    /// A claim that has gone to the server and is not answered yet. Until it is, or until it is dropped with the
    /// other requests, today's reward is not offered again, since the server would refuse a second claim.
    std::weak_ptr<const void> claimOnItsWay;
};

/// One day of the calendar, and whether it is today's reward or the next one.
struct DailyRewardCalendarData {
    /// Every day of the calendar as it stood when the entry was made, one copy shared by all the month's entries.
    std::shared_ptr<const proto::List<proto::DailyRewardsTO>> calendarData;
    bool isDailyReward = false;
    bool isNextReward = false;
};

struct DailyRewardDataRequestEvent : Event {
    using Type = EventType<DailyRewardDataRequestEvent>;
    static constexpr Type REQUEST_DATA{"DailyRewardDataRequestEvent.REQUEST_DATA"};

    explicit DailyRewardDataRequestEvent(Type type) : Event(type) {}
};

struct DailyRewardDataResponseEvent : Event {
    using Type = EventType<DailyRewardDataResponseEvent>;
    static constexpr Type CALENDAR_DATA{"DailyRewardDataResponseEvent.CALENDAR_DATA"};

    DailyRewardDataResponseEvent(Type type, std::vector<DailyRewardCalendarData> data)
        : Event(type), data(std::move(data))
    {
    }

    std::vector<DailyRewardCalendarData> data;
};

struct DailyRewardGambleEvent : Event {
    using Type = EventType<DailyRewardGambleEvent>;
    static constexpr Type REQUEST_GAMBLE{"DailyRewardGambleEvent.REQUEST_GAMBLE"};
    static constexpr Type GAMBLE_RESPONSE{"DailyRewardGambleEvent.GAMBLE_RESPONSE"};

    explicit DailyRewardGambleEvent(Type type, bool hasWon = false) : Event(type), hasWon(hasWon) {}

    bool hasWon;
};

struct DailyRewardClaimEvent : Event {
    using Type = EventType<DailyRewardClaimEvent>;
    static constexpr Type CLAIM_DAILY_REWARD{"DailyRewardClaimEvent.CLAIM_DAILY_REWARD"};

    DailyRewardClaimEvent(Type type, bool hasGambled, bool gambleResult)
        : Event(type), hasGambled(hasGambled), gambleResult(gambleResult)
    {
    }

    bool hasGambled;
    bool gambleResult;
};

} // namespace tarrowind
