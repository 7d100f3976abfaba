/*
 * Turns an event's start and end texts into a window near a given time, steps that window on by a
 * period, and tells which state it is in. The time is always passed in and nothing is stored, so a
 * state holds only for the moment it was asked for.
 */
#include "rules/TimedSchedule.h"

#include "base/Days.h"
#include "proto/TimedLocations.h"
#include "rules/TextTimes.h"

#include <cmath>

namespace tarrowind::rules {

namespace {

using proto::LocationRepeatType;

double readScheduleTime(std::string_view text, LocationRepeatType repeatType, double now)
{
    // The repeating forms name only part of a date, so the current time supplies the day, week or
    // month they belong to.
    double date = now;
    switch (repeatType) {
    case LocationRepeatType::RepeatTypeOneTime: setTimeFromTimeStamp(text, date); break;
    case LocationRepeatType::RepeatTypeDaily: setTimeFromTimeString(text, date); break;
    case LocationRepeatType::RepeatTypeWeekly: setTimeFromWeekString(text, date); break;
    case LocationRepeatType::RepeatTypeMonthly: setFromMonthString(text, date); break;
    }
    return date;
}

double onePeriodLater(double time, LocationRepeatType repeatType)
{
    switch (repeatType) {
    case LocationRepeatType::RepeatTypeDaily: return time + MS_PER_DAY;
    case LocationRepeatType::RepeatTypeWeekly: return time + 7 * MS_PER_DAY;
    case LocationRepeatType::RepeatTypeMonthly: return oneMonthLater(time);
    default: return time;
    }
}

} // namespace

TimedWindow timedWindow(const proto::TimedLocationTO& event, double now)
{
    const TimedWindow window{readScheduleTime(event.startDateTime, event.repeatType, now),
                             readScheduleTime(event.endDateTime, event.repeatType, now)};
    // A daily run from 10:00 to 12:00, asked for at 13:00, gives tomorrow's. An end of NaN
    // compares false and leaves the window as read.
    return window.end < now ? nextWindow(window, event.repeatType) : window;
}

TimedWindow nextWindow(TimedWindow window, LocationRepeatType repeatType)
{
    return {onePeriodLater(window.start, repeatType), onePeriodLater(window.end, repeatType)};
}

TimedState timedState(TimedWindow window, double now)
{
    // An end that cannot be read would leave an opened event open for good, so such an event is never scheduled.
    if (std::isnan(window.end))
        return TimedState::Ended;
    // A start of NaN fails this test and the next, so the end alone then decides. A start exactly
    // ten days ahead is already upcoming.
    if (window.start > now + TEN_DAYS)
        return TimedState::FarFuture;
    if (window.start > now)
        return TimedState::Upcoming;
    // The start belongs to the run and the end does not: at the very millisecond of the end, the
    // event has ended.
    return window.end > now ? TimedState::Running : TimedState::Ended;
}

} // namespace tarrowind::rules
