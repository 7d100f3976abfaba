/*
 * Settles how long a container becomes in each direction from its fixed, least and greatest
 * lengths.
 */
#include "engine/ui/layout/Arrangement.h"

#include <algorithm>
#include <cmath>

namespace tarrowind {

bool LayoutBounds::isFixed(Direction direction) const
{
    return !std::isnan(along(direction, fixed));
}

double LayoutBounds::resolve(Direction direction, double preferred) const
{
    if (isFixed(direction))
        return along(direction, fixed);
    // The minimum wins over the maximum: a preferred 50 with a minimum of 80 and a maximum of 60
    // gives 80.
    return std::max(along(direction, min), std::min(preferred, along(direction, max)));
}

bool LayoutBounds::operator==(const LayoutBounds& other) const
{
    // NaN is unequal to itself, so a plain comparison would find two unfixed bounds different.
    return sameNumber(fixed.width, other.fixed.width) && sameNumber(fixed.height, other.fixed.height) &&
           min == other.min && max == other.max;
}

} // namespace tarrowind
