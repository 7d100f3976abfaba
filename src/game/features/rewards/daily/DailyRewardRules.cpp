#include "game/features/rewards/daily/DailyRewardRules.h"

#include "base/Numbers.h"

#include <chrono>

namespace tarrowind {

namespace {

std::chrono::year_month_day utcDate(double time)
{
    using namespace std::chrono;
    return year_month_day{floor<days>(sys_time<milliseconds>(milliseconds(toInt64(time))))};
}

} // namespace

DailyRewardRules::Availability DailyRewardRules::check(double now, double lastClaimTime, int claimedCount, int dayCount)
{
    const auto today = utcDate(now);
    const auto claimed = utcDate(lastClaimTime);
    // A clock set back behind the last claim has not begun a new day, let alone a new month; the server agrees.
    if (today < claimed)
        return {};
    if (today.year() != claimed.year() || today.month() != claimed.month())
        return {.available = true, .resetCount = true};
    return {.available = today > claimed && claimedCount < dayCount};
}

} // namespace tarrowind
