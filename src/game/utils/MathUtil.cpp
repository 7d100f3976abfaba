/*
 * Draws random reals from the generator that the current platform holds.
 */
#include "game/utils/MathUtil.h"

#include "base/Random.h"
#include "platform/Platform.h"

namespace tarrowind {

double MathUtil::rndNumber(double minimum, double maximum)
{
    return Platform::current().random().between(minimum, maximum);
}

} // namespace tarrowind
