#pragma once

namespace tarrowind {

/// Arithmetic on reals, and the game's random numbers.
struct MathUtil {
    /// From `minimum` up to, but never, `maximum`.
    static double rndNumber(double minimum, double maximum);

    static constexpr double lerp(double a, double b, double t) { return (1 - t) * a + t * b; }

    /// NaN stays NaN, and the minimum wins over a maximum below it.
    static constexpr double fClamp(double value, double minimum, double maximum)
    {
        if (value < minimum)
            return minimum;
        return value > maximum ? maximum : value;
    }
};

/// A random value in a range, which is drawn again on request.
class ValueRange {
public:
    ValueRange(double minimum, double maximum) : _minimum(minimum), _maximum(maximum) { randomize(); }

    double value() const { return _value; }
    double randomize() { return _value = MathUtil::rndNumber(_minimum, _maximum); }

private:
    double _minimum;
    double _maximum;
    double _value = 0;
};

} // namespace tarrowind
