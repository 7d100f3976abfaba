#pragma once

#include "engine/display/Geometry.h"

#include <variant>
#include <vector>

namespace tarrowind {

class Random;

/// An area in which particles are born, pushed or killed.
struct Zone {
    /// A piece of a ring around the position; a circle and a point are special cases. Angles are degrees.
    struct Sector {
        double minRadius = 0;
        double maxRadius = 0;
        double minAngle = 0;
        double maxAngle = 360;
    };

    Point position;
    /// A size makes a rectangle with the position as its top left.
    std::variant<Sector, Size> shape;

    bool contains(Point point) const;
    /// Evenly spread over the area.
    Point randomPoint(Random& random) const;
};

using Zones = std::vector<Zone>;

bool anyContains(const Zones& zones, Point point);
/// The origin when there are no zones.
Point randomPointIn(const Zones& zones, Random& random);

/// The unit vector at an angle in degrees, and the angle of a vector.
Point directionAt(double degrees);
double degreesOf(Point vector);

} // namespace tarrowind
