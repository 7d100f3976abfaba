#pragma once

#include "base/Numbers.h"

#include <chrono>
#include <cmath>

/// Calendar days of times that are counted in milliseconds since 1970, in UTC.
namespace tarrowind {

inline constexpr double MS_PER_DAY = 86'400'000;

inline std::chrono::sys_days dayOf(double time)
{
    return std::chrono::sys_days(std::chrono::days(toInt(std::floor(time / MS_PER_DAY))));
}

inline double midnightOf(std::chrono::sys_days day)
{
    return static_cast<double>(day.time_since_epoch().count()) * MS_PER_DAY;
}

} // namespace tarrowind
