#pragma once

#include <string>
#include <string_view>

namespace tarrowind {

class Label;

/// Countdown texts and the calendar, in UTC on the server's clock. Times are milliseconds, and a week
/// ends with Sunday. Reading the schedule's text times is in rules/, which the server shares.
struct TimeUtil {
    static constexpr double ONE_DAY = 86'400'000;

    /// Takes up the language of the player who has just been synchronised.
    static void init();
    /// January is 0.
    static std::string getLocalizedMonthName(int month);

    /// "127:07": minutes and seconds.
    static std::string convertTimestampToDigitalClockFormat(double duration);
    /// Whole days above one day, else "01:02:05".
    static std::string convertTimestampToUIString(double duration);

    static double timeUntilTheEndOfTheMonth();
    static int daysUntilTheEndOfTheMonth();
    static double timeUntilTheEndOfTheWeek();
    static int daysUntilTheEndOfTheWeek();
    static void setEndOfMonthResetCountdownLabel(Label& label, std::string_view daysTextId,
                                                 std::string_view hoursTextId);
    /// The same for the month of a time from now on, which is named with its year when it is not the server's month.
    static void setEndOfMonthResetCountdownLabel(Label& label, std::string_view daysTextId,
                                                 std::string_view hoursTextId, double monthTime);
    static void setEndOfWeekResetCountdownLabel(Label& label, std::string_view daysTextId,
                                                std::string_view hoursTextId);

    /// Week 1 begins with the year's first Monday; the days before it belong to the year before.
    static int getWeekOfTheYear(double time);
    static bool isInDateRangeTimeStamp(double time, double start, double end) { return start <= time && time <= end; }
};

} // namespace tarrowind
