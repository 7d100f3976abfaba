/*
 * Tests points against zones and picks random points in them, for rectangles and ring sectors
 * alike. Both work relative to the zone's position and branch on the shape held in the variant.
 * Sectors go through the two angle helpers at the end, which convert between degrees and vectors.
 */
#include "engine/particles/Zone.h"

#include "base/Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tarrowind {
namespace {

constexpr double FULL_TURN = 360;
constexpr double RADIANS_PER_DEGREE = 2 * std::numbers::pi / FULL_TURN;

} // namespace

bool Zone::contains(Point point) const
{
    const Point offset = point - position;
    if (const auto* const size = std::get_if<Size>(&shape))
        return Rect{0, 0, size->width, size->height}.contains(offset);

    const auto& sector = std::get<Sector>(shape);
    const double radius = offset.length();
    if (radius < sector.minRadius || radius > sector.maxRadius)
        return false;
    const double beyondStart = degreesOf(offset) - sector.minAngle;
    // Wraps the difference into one turn, so a sector may cross zero. From 350 to 370, a point at
    // 5 degrees gives -345, which wraps to 15 and is within the 20 allowed.
    return beyondStart - FULL_TURN * std::floor(beyondStart / FULL_TURN) <= sector.maxAngle - sector.minAngle;
}

Point Zone::randomPoint(Random& random) const
{
    if (const auto* const size = std::get_if<Size>(&shape))
        return position + Point{size->width * random.next(), size->height * random.next()};

    const auto& sector = std::get<Sector>(shape);
    // Area grows with the square of the radius, so the square is what is interpolated. For radii 0
    // to 10, a draw of 0.25 gives radius 5, the circle holding a quarter of the area.
    const double squaredRadius =
        std::lerp(sector.minRadius * sector.minRadius, sector.maxRadius * sector.maxRadius, random.next());
    return position +
           directionAt(std::lerp(sector.minAngle, sector.maxAngle, random.next())) * std::sqrt(squaredRadius);
}

bool anyContains(const Zones& zones, Point point)
{
    return std::ranges::any_of(zones, [point](const Zone& zone) { return zone.contains(point); });
}

Point randomPointIn(const Zones& zones, Random& random)
{
    // The zone is chosen by index alone, so a large one gets no extra weight for its area.
    return zones.empty() ? Point{} : zones[random.index(zones.size())].randomPoint(random);
}

Point directionAt(double degrees)
{
    return {std::cos(degrees * RADIANS_PER_DEGREE), std::sin(degrees * RADIANS_PER_DEGREE)};
}

double degreesOf(Point vector)
{
    return std::atan2(vector.y, vector.x) / RADIANS_PER_DEGREE;
}

} // namespace tarrowind
