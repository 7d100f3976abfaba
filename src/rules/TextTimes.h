#pragma once

#include <string_view>

/// The text times of the timed locations' schedule. A date is milliseconds since 1970-01-01 UTC; each reader changes
/// only what its text names, and gives NaN for a text that it cannot read. Values beyond their range carry over:
/// hour 24 is the next day's midnight.
namespace tarrowind::rules {

/// "2026-04-08T10:00:00"
void setTimeFromTimeStamp(std::string_view text, double& date);
/// "10:00:00" on the date's day.
void setTimeFromTimeString(std::string_view text, double& date);
/// "3 10:00:00": a weekday from 1, Monday, to 7, the Sunday that begins the date's week.
void setTimeFromWeekString(std::string_view text, double& date);
/// "8 10:00:00": a day of the date's month.
void setFromMonthString(std::string_view text, double& date);

/// The same day and time of the next month: 31 January gives 3 March.
double oneMonthLater(double date);

} // namespace tarrowind::rules
