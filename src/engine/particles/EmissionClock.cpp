/*
 * Turns elapsed time into whole numbers of births. Both kinds of clock count the steps or bursts
 * in the span just passed, multiply them by the particles per step and carry the fraction over in
 * one running debt.
 */
#include "engine/particles/EmissionClock.h"

#include <algorithm>
#include <cmath>

namespace tarrowind {

EmissionClock EmissionClock::steady(double ticksPerCall, double delay, double duration)
{
    EmissionClock clock;
    clock._ticksPerCall = ticksPerCall;
    clock._delay = delay;
    clock._duration = duration;
    return clock;
}

EmissionClock EmissionClock::impulse(double ticksPerCall, double delay, double interval, double count)
{
    EmissionClock clock = steady(ticksPerCall, delay);
    clock._isSteady = false;
    clock._interval = interval;
    clock._burstCount = count;
    return clock;
}

double EmissionClock::advance(double seconds, double stepsPerSecond)
{
    // Keeps rounding errors from adding a particle.
    constexpr double TOLERANCE = 1e-6;

    const double from = _time;
    _time += seconds;
    const double steps = _isSteady ? (std::min(_time, _delay + _duration) - std::max(from, _delay)) * stepsPerSecond
                                   : burstsBy(_time) - burstsBy(from);
    if (!(steps > 0 && _ticksPerCall > 0))
        return 0;

    _owed += steps * _ticksPerCall;
    // At 0.4 a step, debts of 0.4, -0.2 and 0.2 give 1, 0 and 1 births and leave -0.6, -0.2 and
    // -0.8.
    const double due = std::ceil(_owed - TOLERANCE);
    _owed -= due;
    return due;
}

double EmissionClock::burstsBy(double time) const
{
    if (time <= _delay || time <= 0)
        return 0;
    // With delay 1 and interval 0.5 the first burst falls just after 1 and the second just after
    // 1.5.
    return std::min(_interval > 0 ? std::ceil((time - _delay) / _interval) : 1, _burstCount);
}

void EmissionClock::reset()
{
    _time = 0;
    _owed = 0;
}

} // namespace tarrowind
