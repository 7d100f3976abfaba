/*
 * Checks how a repeating location's texts become one window of time, and how that window and the
 * current time give a state. `timedWindow` picks the run that matters now, moving on to the next
 * once the end has passed, and `timedState` then sorts it into running, upcoming, far future or
 * ended. Both take the time as an argument, so the tests need no clock.
 */
#include "proto/TimedLocations.h"
#include "rules/TimedSchedule.h"

#include <gtest/gtest.h>

#include <chrono>

namespace tarrowind::rules {
namespace {

using enum proto::LocationRepeatType;

// Milliseconds since the epoch of a whole UTC hour, the unit that the windows are in.
double utcHour(int year, unsigned month, unsigned day, int hour)
{
    const std::chrono::sys_days date = std::chrono::year(year) / month / day;
    return (date.time_since_epoch().count() * 24.0 + hour) * 3'600'000;
}

// A day that the month lacks runs over into the next: 31 April is read as 1 May. On 31 January at
// 10:00 the run from the 30th to the 31st is over, so it moves to February, where the 30th and
// 31st become 2 and 3 March; that is more than ten days off, hence `FarFuture`. A repeat type that
// is not known gives an empty window at the current time, which counts as ended.
TEST(TimedSchedule, FindsTheRunOfEachRepeatType)
{
    const struct {
        proto::LocationRepeatType repeat;
        const char* start;
        const char* end;
        double now;
        TimedWindow window;
        TimedState state;
    } cases[] = {
        {RepeatTypeDaily,
         "10:00:00",
         "12:00:00",
         utcHour(2026, 4, 8, 11),
         {utcHour(2026, 4, 8, 10), utcHour(2026, 4, 8, 12)},
         TimedState::Running},
        {RepeatTypeDaily,
         "10:00:00",
         "12:00:00",
         utcHour(2026, 4, 8, 13),
         {utcHour(2026, 4, 9, 10), utcHour(2026, 4, 9, 12)},
         TimedState::Upcoming},
        // An end that is exactly now does not move on.
        {RepeatTypeDaily,
         "10:00:00",
         "12:00:00",
         utcHour(2026, 4, 8, 12),
         {utcHour(2026, 4, 8, 10), utcHour(2026, 4, 8, 12)},
         TimedState::Ended},
        // 8 April 2026 is a Wednesday; weekday 7 is the Sunday that began its week.
        {RepeatTypeWeekly,
         "1 00:00:00",
         "2 00:00:00",
         utcHour(2026, 4, 8, 9),
         {utcHour(2026, 4, 13, 0), utcHour(2026, 4, 14, 0)},
         TimedState::Upcoming},
        {RepeatTypeWeekly,
         "7 20:00:00",
         "6 20:00:00",
         utcHour(2026, 4, 1, 9),
         {utcHour(2026, 3, 29, 20), utcHour(2026, 4, 4, 20)},
         TimedState::Running},
        {RepeatTypeMonthly,
         "31 08:00:00",
         "31 09:00:00",
         utcHour(2026, 4, 25, 0),
         {utcHour(2026, 5, 1, 8), utcHour(2026, 5, 1, 9)},
         TimedState::Upcoming},
        {RepeatTypeMonthly,
         "30 08:00:00",
         "31 09:00:00",
         utcHour(2026, 1, 31, 10),
         {utcHour(2026, 3, 2, 8), utcHour(2026, 3, 3, 9)},
         TimedState::FarFuture},
        {RepeatTypeOneTime,
         "2026-04-01T06:00:00",
         "2026-04-02T06:00:00",
         utcHour(2026, 4, 8, 0),
         {utcHour(2026, 4, 1, 6), utcHour(2026, 4, 2, 6)},
         TimedState::Ended},
        {proto::LocationRepeatType{9},
         "10:00:00",
         "12:00:00",
         utcHour(2026, 4, 8, 11),
         {utcHour(2026, 4, 8, 11), utcHour(2026, 4, 8, 11)},
         TimedState::Ended},
    };
    for (const auto& c : cases) {
        // The cases have no names, so a failure is traced by its index in the array.
        SCOPED_TRACE(testing::Message() << "case " << &c - cases);
        const TimedWindow window =
            timedWindow({.startDateTime = c.start, .endDateTime = c.end, .repeatType = c.repeat}, c.now);
        EXPECT_EQ(window.start, c.window.start);
        EXPECT_EQ(window.end, c.window.end);
        EXPECT_EQ(timedState(window, c.now), c.state);
    }
}

TEST(TimedSchedule, ListsARunFromTenDaysAheadAndNeverAnUnreadableOne)
{
    const double now = utcHour(2026, 4, 8, 11);
    // Exactly ten days ahead still counts as upcoming, and one millisecond more is far future.
    EXPECT_EQ(timedState({now + TEN_DAYS + 1, now + 2 * TEN_DAYS}, now), TimedState::FarFuture);
    EXPECT_EQ(timedState({now + TEN_DAYS, now + 2 * TEN_DAYS}, now), TimedState::Upcoming);
    // The start belongs to the run, so a window that begins now is already running.
    EXPECT_EQ(timedState({now, now + 1}, now), TimedState::Running);
    const proto::TimedLocationTO unreadable{
        .startDateTime = "10:00:00", .endDateTime = "noon", .repeatType = RepeatTypeDaily};
    // The start can be read but the end cannot, and this must count as ended both after the start,
    // here, and before it, below.
    EXPECT_EQ(timedState(timedWindow(unreadable, now), now), TimedState::Ended);
    // Read before its start, it would otherwise open and never close.
    EXPECT_EQ(timedState(timedWindow(unreadable, utcHour(2026, 4, 8, 9)), utcHour(2026, 4, 8, 9)), TimedState::Ended);
}

} // namespace
} // namespace tarrowind::rules
