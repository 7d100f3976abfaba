#include "game/features/rewards/daily/DailyRewardRules.h"

#include "base/Numbers.h"
#include "game/clocks/GameClock.h"
#include "game/model/content/GameContent.h"
#include "game/model/player/PlayerProfile.h"

#include <algorithm>
#include <chrono>

namespace tarrowind {

namespace {

std::chrono::year_month_day utcDate(double time)
{
    using namespace std::chrono;
    return year_month_day{floor<days>(sys_time<milliseconds>(milliseconds(toInt64(time))))};
}

} // namespace

DailyRewardRules::Availability DailyRewardRules::check(double now, double lastClaimTime, int storedCount, int dayCount)
{
    const auto today = utcDate(now);
    const auto claimed = utcDate(lastClaimTime);
    // A clock set back behind the last claim has not begun a new day, let alone a new month: that claim is today's,
    // as the server holds too.
    if (today <= claimed)
        return {.claimed = storedCount};
    const bool sameMonth = today.year() == claimed.year() && today.month() == claimed.month();
    const int count = sameMonth ? storedCount : 0;
    return {.available = count < dayCount, .claimed = count};
}

double DailyRewardRules::calendarTime(double now, double lastClaimTime)
{
    return std::max(now, lastClaimTime);
}

int DailyRewardRules::claimedThisMonth(const PlayerProfile& profile)
{
    return check(GameClock::instance().serverTime(), profile.lastClaimedRewardTime(), profile.lastClaimedRewardId(), 0)
        .claimed;
}

bool DailyRewardRules::isDue(const PlayerProfile& profile)
{
    return check(GameClock::instance().serverTime(), profile.lastClaimedRewardTime(), profile.lastClaimedRewardId(),
                 static_cast<int>(GameContent::instance().dailyRewards().size()))
        .available;
}

} // namespace tarrowind
