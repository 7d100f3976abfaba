#pragma once

namespace tarrowind {

/// How a change is spread over its time. The plain curves are cubic; `EaseInOutBack` overshoots both ends.
enum class Easing { Linear, EaseIn, EaseOut, EaseInOut, EaseInOutBack };

/// The share of the change that is done when `ratio` (0 to 1) of the time has passed.
double ease(Easing easing, double ratio);

} // namespace tarrowind
