#include "asset-builder/map/Landscape.h"

#include <algorithm>
#include <cmath>

namespace tarrowind::assetbuilder {

double Landscape::Stretch::depthOf(Point point) const
{
    const Point along{to.x - from.x, to.y - from.y};
    const Point offset{point.x - from.x, point.y - from.y};
    const double lengthSquared = std::max(1.0, along.x * along.x + along.y * along.y);
    const double share = std::clamp((offset.x * along.x + offset.y * along.y) / lengthSquared, 0.0, 1.0);
    const Point across{offset.x - along.x * share, offset.y - along.y * share};
    return radius - std::sqrt(across.x * across.x + across.y * across.y);
}

} // namespace tarrowind::assetbuilder
