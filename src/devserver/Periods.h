#pragma once

#include <cstdint>

namespace tarrowind::devserver {

/// Milliseconds since 1970-01-01 UTC, or a length of time in milliseconds.
using Time = std::int64_t;

inline constexpr Time MINUTE = 60'000;
inline constexpr Time HOUR = 60 * MINUTE;
inline constexpr Time DAY = 24 * HOUR;
inline constexpr Time WEEK = 7 * DAY;

/// A leaderboard's period: a UTC month, or a week from Monday.
struct Period {
    bool monthly = false;
    Time start = 0;

    static Period monthAt(Time time);
    static Period weekAt(Time time);

    Time end() const;
    Period previous() const;
    /// The year in which the period begins.
    int year() const;
    /// The month from 1 to 12, or the week counted from the year's first Monday.
    int number() const;

    bool operator==(const Period&) const = default;
};

} // namespace tarrowind::devserver
