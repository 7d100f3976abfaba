/*
 * Reads schedule texts by cutting them into number fields and moving a date that the caller passes
 * in. NaN carries failure: a field that is missing or unreadable becomes NaN, and the arithmetic
 * spreads it to the date without a check at each step. The weekly and monthly readers set the time
 * of day first, then shift by whole days, which leaves that time alone.
 */
#include "rules/TextTimes.h"

#include "base/Days.h"
#include "base/Numbers.h"

#include <chrono>
#include <cmath>
#include <vector>

namespace tarrowind::rules {

namespace {

constexpr double MS_PER_SECOND = 1000;
constexpr int LAST_YEAR = 9999;

/// The first `count` fields of the text as whole numbers; NaN for one that is missing or no number.
std::vector<double> numberFields(std::string_view text, char separator, std::size_t count)
{
    // Starting from NaN marks the fields that the loop does not get to: "10:30" read for three
    // gives 10, 30 and NaN.
    std::vector<double> numbers(count, NaN);
    for (double& number : numbers) {
        const auto end = text.find(separator);
        if (const double value = parseNumber(text.substr(0, end)); std::isfinite(value))
            number = std::trunc(value);
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return numbers;
}

/// Applies the time after the first blank, and returns the number before it.
double takeDayAndSetTime(std::string_view text, double& date)
{
    // Without a blank the date is left as it is, and the NaN returned spoils the caller's sum
    // instead.
    const auto blank = text.find(' ');
    if (blank == std::string_view::npos)
        return NaN;
    setTimeFromTimeString(text.substr(blank + 1), date);
    return numberFields(text, ' ', 1)[0];
}

} // namespace

void setTimeFromTimeStamp(std::string_view text, double& date)
{
    const auto letter = text.find('T');
    const auto fields = numberFields(text.substr(0, letter), '-', 3);
    const double year = fields[0];
    const double month = fields[1];
    // Written as a negated range so that NaN fails it too. Year and month must be in range before
    // they become calendar values; the day is left to carry over.
    if (letter == std::string_view::npos || !(year >= 1 && year <= LAST_YEAR && month >= 1 && month <= 12)) {
        date = NaN;
        return;
    }
    // Counts days from the first of the month, so 30 February 2026 becomes 2 March.
    date = midnightOf(std::chrono::year(toInt(year)) / toInt(month) / 1) + (fields[2] - 1) * MS_PER_DAY;
    setTimeFromTimeString(text.substr(letter + 1), date);
}

void setTimeFromTimeString(std::string_view text, double& date)
{
    const auto fields = numberFields(text, ':', 3);
    const double seconds = (fields[0] * 60 + fields[1]) * 60 + fields[2];
    // Rounding down rather than towards zero keeps this part from 0 up to 1000 for dates before
    // 1970 as well.
    const double milliseconds = date - std::floor(date / MS_PER_SECOND) * MS_PER_SECOND;
    date = midnightOf(dayOf(date)) + seconds * MS_PER_SECOND + milliseconds;
}

void setTimeFromWeekString(std::string_view text, double& date)
{
    const double weekday = takeDayAndSetTime(text, date);
    // The calendar counts Sunday as 0, so 7 has to become 0. From a Wednesday, 3, the text's 1
    // goes back two days and its 7 goes back three.
    date += ((weekday == 7 ? 0 : weekday) - std::chrono::weekday(dayOf(date)).c_encoding()) * MS_PER_DAY;
}

void setFromMonthString(std::string_view text, double& date)
{
    const double day = takeDayAndSetTime(text, date);
    // On the 20th, a text for day 8 goes back twelve days. Day 31 in a month of 30 runs on to the
    // first of the next.
    date += (day - static_cast<unsigned>(std::chrono::year_month_day(dayOf(date)).day())) * MS_PER_DAY;
}

double oneMonthLater(double date)
{
    const std::chrono::year_month_day today = dayOf(date);
    // The length of the month being left is what gets added: 15 April plus 30 days is 15 May.
    const auto daysInMonth = static_cast<unsigned>((today.year() / today.month() / std::chrono::last).day());
    return date + daysInMonth * MS_PER_DAY;
}

} // namespace tarrowind::rules
