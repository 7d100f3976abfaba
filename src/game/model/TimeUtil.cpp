/*
 * Computes the time left to the end of the server's month or week and turns it into countdown
 * texts. Every countdown starts from GameClock's server time, cut to a day by serverDay() and
 * measured by timeUntil(). The label setters choose between a text with days and one with hours,
 * and fill it through convertTimestampToUIString(). Month names use the language stored by init(),
 * which is "en" until then.
 */
#include "game/model/TimeUtil.h"

#include "base/Days.h"
#include "base/Numbers.h"
#include "base/Unicode.h"
#include "engine/ui/controls/Label.h"
#include "game/clocks/GameClock.h"
#include "game/core/Globals.h"
#include "game/model/content/Localization.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/PlayerProfile.h"
#include "game/utils/StringUtils.h"
#include "platform/Locale.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>

namespace tarrowind {

namespace {

namespace chrono = std::chrono;

struct CalendarLanguage {
    std::string code = "en";
};

chrono::sys_days serverDay()
{
    return dayOf(GameClock::instance().serverTime());
}

// In milliseconds up to the day's first moment; negative once that has passed.
double timeUntil(chrono::sys_days day)
{
    return midnightOf(day) - GameClock::instance().serverTime();
}

// Drops the fraction and stops at zero: 1999 ms give 1 second, and an overdue -5000 ms gives 0, so
// a countdown never shows a minus sign.
std::int64_t wholeSecondsOf(double duration)
{
    return std::max<std::int64_t>(0, toInt64(duration / 1000));
}

} // namespace

void TimeUtil::init()
{
    global<CalendarLanguage>().code = signedInProfile().lang();
}

std::string TimeUtil::getLocalizedMonthName(int month)
{
    return monthName(month, global<CalendarLanguage>().code);
}

std::string TimeUtil::convertTimestampToDigitalClockFormat(double duration)
{
    const auto seconds = wholeSecondsOf(duration);
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

std::string TimeUtil::convertTimestampToUIString(double duration)
{
    // Both limits are exclusive: exactly two days still read as "1Day", and exactly one day reads
    // as "24:00:00".
    if (duration > 2 * ONE_DAY)
        return StringUtils::format(Localization::getText("multipleDays"), toInt(duration / ONE_DAY));
    if (duration > ONE_DAY)
        return Localization::getText("1Day");
    const auto seconds = wholeSecondsOf(duration);
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

double TimeUtil::timeUntilTheEndOfTheMonth()
{
    const chrono::year_month_day today(serverDay());
    // The month is added to the year and month together, so December 2024 rolls over to 1 January
    // 2025; added to the month alone, it would stay in 2024.
    return timeUntil((today.year() / today.month() + chrono::months(1)) / 1);
}

int TimeUtil::daysUntilTheEndOfTheMonth()
{
    return toInt(timeUntilTheEndOfTheMonth() / ONE_DAY);
}

double TimeUtil::timeUntilTheEndOfTheWeek()
{
    // The week ends at the midnight after Sunday, hence the extra day: on a Wednesday, 4 + 1 days
    // lead to Monday.
    return timeUntil(serverDay() + chrono::days(daysUntilTheEndOfTheWeek() + 1));
}

int TimeUtil::daysUntilTheEndOfTheWeek()
{
    // Weekday subtraction wraps within 0 to 6: Monday gives 6, Sunday 0.
    return static_cast<int>((chrono::Sunday - chrono::weekday(serverDay())).count());
}

void TimeUtil::setEndOfMonthResetCountdownLabel(Label& label, std::string_view daysTextId, std::string_view hoursTextId)
{
    setEndOfMonthResetCountdownLabel(label, daysTextId, hoursTextId, GameClock::instance().serverTime());
}

void TimeUtil::setEndOfMonthResetCountdownLabel(Label& label, std::string_view daysTextId, std::string_view hoursTextId,
                                                double monthTime)
{
    const chrono::year_month_day shown(dayOf(monthTime));
    const chrono::year_month_day today(serverDay());
    const double remaining = timeUntil((shown.year() / shown.month() + chrono::months(1)) / 1);
    // chrono counts months from 1, the name functions from 0.
    const int monthNumber = static_cast<int>(static_cast<unsigned>(shown.month())) - 1;
    // The year is compared too, or the same month of next year would be shown without its year.
    const bool isThisMonth = shown.year() == today.year() && shown.month() == today.month();
    const auto month = toUpperCase(
        isThisMonth ? getLocalizedMonthName(monthNumber)
                    : monthAndYearName(monthNumber, static_cast<int>(shown.year()), global<CalendarLanguage>().code));
    if (remaining > ONE_DAY) {
        // With 3.25 days left, the text gets 3 and "06:00:00". The remainder is below one day, so
        // it is always formatted as a clock.
        label.setText(StringUtils::format(Localization::getText(daysTextId), month, toInt(remaining / ONE_DAY),
                                          convertTimestampToUIString(std::fmod(remaining, ONE_DAY))));
    } else {
        label.setText(
            StringUtils::format(Localization::getText(hoursTextId), month, convertTimestampToUIString(remaining)));
    }
}

void TimeUtil::setEndOfWeekResetCountdownLabel(Label& label, std::string_view daysTextId, std::string_view hoursTextId)
{
    const double remaining = timeUntilTheEndOfTheWeek();
    if (remaining > ONE_DAY) {
        label.setText(StringUtils::format(Localization::getText(daysTextId), daysUntilTheEndOfTheWeek(),
                                          convertTimestampToUIString(std::fmod(remaining, ONE_DAY))));
    } else {
        label.setText(StringUtils::format(Localization::getText(hoursTextId), convertTimestampToUIString(remaining)));
    }
}

int TimeUtil::getWeekOfTheYear(double time)
{
    // A week belongs to the year of its Monday, and is numbered by the Mondays up to that one.
    const auto day = dayOf(time);
    const auto monday = day - (chrono::weekday(day) - chrono::Monday);
    // Takes the year of the Monday, not of the day. Wednesday 1 January 2025 goes back to Monday
    // 30 December 2024, 364 days after that year began: 364 / 7 + 1 is week 53. Monday 6 January
    // 2025 gives 5 / 7 + 1, week 1.
    const chrono::sys_days newYear = chrono::year_month_day(monday).year() / chrono::January / 1;
    return static_cast<int>((monday - newYear).count() / 7) + 1;
}

} // namespace tarrowind
