#pragma once

#include <cstdint>

namespace tarrowind::proto {
enum class LocationRepeatType : std::int32_t;
struct TimedLocationTO;
} // namespace tarrowind::proto

namespace tarrowind::rules {

/// An event that starts later than this is not scheduled yet.
inline constexpr double TEN_DAYS = 864'000'000;

/// One run of a timed location, in milliseconds on the server's clock. A text that cannot be read gives NaN.
struct TimedWindow {
    double start = 0;
    double end = 0;

    bool operator==(const TimedWindow&) const = default;
};

enum class TimedState { FarFuture, Upcoming, Running, Ended };

/// The run in the UTC day, week or month of `now`, or the one after it when that has ended. A repeating event's
/// times keep the milliseconds of `now`.
TimedWindow timedWindow(const proto::TimedLocationTO& event, double now);

/// The run a day, a week or a calendar month later; the same run for an event that does not repeat.
TimedWindow nextWindow(TimedWindow window, proto::LocationRepeatType repeatType);

/// An event whose end cannot be read has ended, whatever its start.
TimedState timedState(TimedWindow window, double now);

} // namespace tarrowind::rules
