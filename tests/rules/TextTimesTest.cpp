/*
 * Checks the readers that turn schedule texts into times by changing a date in place. A time of
 * day, weekday or day of the month replaces only its own part, so the 250 ms of the starting date
 * survive; a full timestamp replaces everything. A text in the wrong form leaves NaN.
 */
#include "base/Numbers.h"
#include "rules/TextTimes.h"

#include <gtest/gtest.h>

namespace tarrowind::rules {
namespace {

TEST(TextTimes, CarryOverKeepMillisecondsAndRefuseWhatIsNoTime)
{
    constexpr double HOUR = 3'600'000;
    constexpr double SUNDAY = 20548 * 24 * HOUR; // 5 April 2026
    const struct {
        void (*read)(std::string_view, double&);
        const char* text;
        double expected;
    } cases[] = {
        {setTimeFromTimeString, "24:00:01", SUNDAY + 24 * HOUR + 1250},
        {setTimeFromWeekString, "1 08:00:00", SUNDAY + 32 * HOUR + 250},
        {setTimeFromWeekString, "7 08:00:00", SUNDAY + 8 * HOUR + 250},
        {setFromMonthString, "04 00:00:00", SUNDAY - 24 * HOUR + 250},
        {setTimeFromTimeStamp, "2026-04-05T02:00:00", SUNDAY + 2 * HOUR},
        {setTimeFromTimeString, "10:00", NaN},
        {setTimeFromTimeString, "10:x:00", NaN},
        {setTimeFromWeekString, "08:00:00", NaN},
        {setFromMonthString, "first 08:00:00", NaN},
        {setTimeFromTimeStamp, "2026-04-05 02:00:00", NaN},
        {setTimeFromTimeStamp, "2026-04T02:00:00", NaN},
    };
    for (const auto& c : cases) {
        double date = SUNDAY + 12 * HOUR + 250;
        c.read(c.text, date);
        // NaN is not equal to itself, so `EXPECT_EQ` could not check the refused texts.
        EXPECT_PRED2(sameNumber, date, c.expected) << c.text;
    }
}

} // namespace
} // namespace tarrowind::rules
