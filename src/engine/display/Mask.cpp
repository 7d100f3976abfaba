/*
 * Tests points against a rectangle whose corners may be rounded.
 */
#include "engine/display/Mask.h"

#include <algorithm>
#include <cmath>

namespace tarrowind {

Mask Mask::circle(const Rect& box)
{
    const double radius = std::min(box.width, box.height) / 2;
    const Point center = box.center();
    return {{center.x - radius, center.y - radius, 2 * radius, 2 * radius}, radius};
}

double Mask::radius() const
{
    return std::max(0.0, std::min({cornerRadius, area.width / 2, area.height / 2}));
}

bool Mask::contains(Point point) const
{
    const Point offset = point - area.center();
    // How far the point lies beyond the corner circle's centre on each axis. In a 10 by 10 area
    // with radius 2, offset (4, 4) gives (1, 1), whose length 1.41 is inside.
    const Point intoCorner{std::max(0.0, std::abs(offset.x) - area.width / 2 + radius()),
                           std::max(0.0, std::abs(offset.y) - area.height / 2 + radius())};
    return area.contains(point) && intoCorner.length() <= radius();
}

} // namespace tarrowind
