#include "rules/TimedSchedule.h"

#include "base/Numbers.h"
#include "proto/TimedLocations.h"

#include <cstdio>
#include <ctime>

namespace tarrowind::rules {

namespace {

using proto::LocationRepeatType;

constexpr double SCHEDULE_DAY = 86'400'000;

template <class Change>
double withCalendar(double time, Change change)
{
    const std::time_t seconds = toInt64(time / 1000);
    std::tm date{};
    if (time != time || !gmtime_r(&seconds, &date) || !change(date))
        return NaN;
    return timegm(&date) * 1000.0 + (time - seconds * 1000.0);
}

double readScheduleTime(const std::string& text, LocationRepeatType repeatType, double now)
{
    const double reference = repeatType == LocationRepeatType::RepeatTypeOneTime ? 0 : now;
    return withCalendar(reference, [&](std::tm& d) {
        const char* t = text.c_str();
        int day = 0;
        switch (repeatType) {
        case LocationRepeatType::RepeatTypeOneTime:
            day = std::sscanf(t, "%4d-%2d-%2dT%2d:%2d:%2d", &d.tm_year, &d.tm_mon, &d.tm_mday, &d.tm_hour, &d.tm_min,
                              &d.tm_sec);
            d.tm_year -= 1900;
            d.tm_mon -= 1;
            return day == 6;
        case LocationRepeatType::RepeatTypeDaily:
            return std::sscanf(t, "%2d:%2d:%2d", &d.tm_hour, &d.tm_min, &d.tm_sec) == 3;
        case LocationRepeatType::RepeatTypeWeekly:
            if (std::sscanf(t, "%2d %2d:%2d:%2d", &day, &d.tm_hour, &d.tm_min, &d.tm_sec) != 4)
                return false;
            d.tm_mday += day % 7 - d.tm_wday;
            return true;
        case LocationRepeatType::RepeatTypeMonthly:
            return std::sscanf(t, "%2d %2d:%2d:%2d", &d.tm_mday, &d.tm_hour, &d.tm_min, &d.tm_sec) == 4;
        }
        return true;
    });
}

double onePeriodLater(double time, LocationRepeatType repeatType)
{
    switch (repeatType) {
    case LocationRepeatType::RepeatTypeDaily: return time + SCHEDULE_DAY;
    case LocationRepeatType::RepeatTypeWeekly: return time + 7 * SCHEDULE_DAY;
    case LocationRepeatType::RepeatTypeMonthly:
        return withCalendar(time, [](std::tm& date) { return ++date.tm_mon > 0; });
    default: return time;
    }
}

} // namespace

TimedWindow timedWindow(const proto::TimedLocationTO& event, double now)
{
    const TimedWindow window{readScheduleTime(event.startDateTime, event.repeatType, now),
                             readScheduleTime(event.endDateTime, event.repeatType, now)};
    return window.end < now ? nextWindow(window, event.repeatType) : window;
}

TimedWindow nextWindow(TimedWindow window, LocationRepeatType repeatType)
{
    return {onePeriodLater(window.start, repeatType), onePeriodLater(window.end, repeatType)};
}

TimedState timedState(TimedWindow window, double now)
{
    if (window.start > now + TEN_DAYS)
        return TimedState::FarFuture;
    if (window.start > now)
        return TimedState::Upcoming;
    return window.end > now ? TimedState::Running : TimedState::Ended;
}

} // namespace tarrowind::rules
