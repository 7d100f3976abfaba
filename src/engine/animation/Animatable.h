#pragma once

namespace tarrowind {

/// Whatever moves on when it is given time. A scheduler takes any `Object` that is also an `Animatable`.
class Animatable {
public:
    /// Seconds by which a sum of frame times may miss the round number that it stands for.
    static constexpr double TIME_TOLERANCE = 1e-9;

    virtual void advanceTime(double seconds) = 0;

protected:
    ~Animatable() = default;
};

} // namespace tarrowind
