#pragma once

#include "engine/display/Geometry.h"

namespace tarrowind {

/// Brakes a camera near the ends of its range, and pushes a flung one back out of that border.
class DragHelper {
public:
    /// `range` is the largest camera position on each axis.
    DragHelper(Size range, double borderSize) : _range(range), _borderSize(borderSize) {}

    /// What is left of a step from `position`. No step passes an edge.
    Point addBorderDrag(Point movement, Point position) const;

    /// A fling's step on the next frame.
    Point adjustFlingVector(Point movement, Point position) const;

private:
    static constexpr double FRICTION = 0.9;
    static constexpr double SPRING = 0.005;
    static constexpr double SLOWEST_STEP = 1;

    double brake(double step, double position, double range) const;
    double fling(double step, double position, double range) const;

    Size _range;
    double _borderSize;
};

} // namespace tarrowind
