/*
 * Counts a delay down and empties `_callback` before running it, so `isPending()` is already false
 * inside the call.
 */
#include "engine/animation/DelayedCall.h"

namespace tarrowind {

void DelayedCall::advanceTime(double seconds)
{
    _timeLeft -= seconds;
    if (_timeLeft > TIME_TOLERANCE)
        return;
    std::exchange(_callback, {})();
}

} // namespace tarrowind
