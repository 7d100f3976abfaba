#pragma once

#include "base/Numbers.h"

namespace tarrowind {

/// Says how many particles an emitter makes in each step. Times are seconds.
class EmissionClock {
public:
    /// A constant rate for `duration`.
    static EmissionClock steady(double ticksPerCall, double delay = 0, double duration = INFINITE);
    /// `count` bursts of one step's worth each.
    static EmissionClock impulse(double ticksPerCall, double delay = 0, double interval = 0, double count = 1);

    /// Particles per step of the emitter; may be a fraction.
    double ticksPerCall() const { return _ticksPerCall; }
    void setTicksPerCall(double ticks) { _ticksPerCall = ticks; }

    /// Moves on, and gives the number of particles that fall due.
    double advance(double seconds, double stepsPerSecond);
    void reset();

private:
    double burstsBy(double time) const;

    bool _isSteady = true;
    double _ticksPerCall = 0;
    double _delay = 0;
    double _duration = INFINITE;
    double _interval = 0;
    double _burstCount = 1;

    double _time = 0;
    /// Particles due but not made. Whole particles are made in advance, so it is zero or below between steps.
    double _owed = 0;
};

} // namespace tarrowind
