/*
 * Turns a share of time into a share of change, building the slower starts, slower ends and
 * mirrored forms from two base curves.
 */
#include "engine/animation/Easing.h"

namespace tarrowind {
namespace {

double cubicCurve(double ratio)
{
    return ratio * ratio * ratio;
}

double backingCurve(double ratio)
{
    // The amount that overshoots by a tenth.
    constexpr double OVERSHOOT = 1.70158;
    return ratio * ratio * ((OVERSHOOT + 1) * ratio - OVERSHOOT);
}

double atBothEnds(double (*curve)(double), double ratio)
{
    return ratio < 0.5 ? curve(2 * ratio) / 2 : 1 - curve(2 - 2 * ratio) / 2;
}

} // namespace

double ease(Easing easing, double ratio)
{
    switch (easing) {
    case Easing::Linear: return ratio;
    case Easing::EaseIn: return cubicCurve(ratio);
    case Easing::EaseOut: return 1 - cubicCurve(1 - ratio);
    case Easing::EaseInOut: return atBothEnds(cubicCurve, ratio);
    case Easing::EaseInOutBack: return atBothEnds(backingCurve, ratio);
    }
    return ratio;
}

} // namespace tarrowind
