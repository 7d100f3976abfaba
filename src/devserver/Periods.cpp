/*
 * Finds the UTC month or Monday week around a time by way of whole days since 1970, so that a
 * period is known by its kind and first millisecond alone.
 */
#include "devserver/Periods.h"

#include <chrono>

namespace tarrowind::devserver {

namespace {

std::chrono::year_month_day dateAt(Time time)
{
    return std::chrono::sys_days(std::chrono::days(time / DAY));
}

Time startOfDate(std::chrono::sys_days date)
{
    return date.time_since_epoch().count() * DAY;
}

} // namespace

Period Period::monthAt(Time time)
{
    const auto date = dateAt(time);
    return {.monthly = true, .start = startOfDate(date.year() / date.month() / 1)};
}

Period Period::weekAt(Time time)
{
    const std::chrono::sys_days day = dateAt(time);
    // The weekday difference runs from 0 to 6, so a Sunday goes back six days and a Monday none.
    return {.monthly = false, .start = startOfDate(day - (std::chrono::weekday(day) - std::chrono::Monday))};
}

Time Period::end() const
{
    return monthly ? startOfDate(dateAt(start) + std::chrono::months(1)) : start + WEEK;
}

Period Period::previous() const
{
    return monthly ? monthAt(start - 1) : weekAt(start - 1);
}

int Period::year() const
{
    return static_cast<int>(dateAt(start).year());
}

int Period::number() const
{
    const auto date = dateAt(start);
    if (monthly)
        return static_cast<int>(static_cast<unsigned>(date.month()));
    // A week that starts on 1 to 7 January gives 0 + 1; one from 8 January gives 7 / 7 + 1 = 2.
    return static_cast<int>((start - startOfDate(date.year() / 1 / 1)) / WEEK) + 1;
}

} // namespace tarrowind::devserver
