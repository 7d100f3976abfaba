/*
 * Works on each axis by itself: brake shrinks a step inside the border, and fling builds on it to
 * slow, stop or return the camera.
 */
#include "game/features/worldmap/DragHelper.h"

#include <algorithm>
#include <cmath>

namespace tarrowind {

Point DragHelper::addBorderDrag(Point movement, Point position) const
{
    return {brake(movement.x, position.x, _range.width), brake(movement.y, position.y, _range.height)};
}

Point DragHelper::adjustFlingVector(Point movement, Point position) const
{
    return {fling(movement.x, position.x, _range.width), fling(movement.y, position.y, _range.height)};
}

double DragHelper::brake(double step, double position, double range) const
{
    const double target = position + step;
    // With a border of 100, a step of -10 from 60 aims at 50. Half the border is left, so a
    // quarter of the step remains: -2.5. At the edge nothing remains.
    const double room = std::clamp(step < 0 ? target : range - target, 0.0, _borderSize);
    return room < _borderSize ? step * room * room / (_borderSize * _borderSize) : step;
}

double DragHelper::fling(double step, double position, double range) const
{
    // A fast fling aims past the edge from far outside the border. Squared, that distance would hurl it off the map.
    const auto push = [](double depth) { return (depth > 0 ? depth * depth * SPRING : 0) + SLOWEST_STEP; };
    const double target = position + step;
    const double braked = brake(step, position, range);

    // A step of -2 from 60 brakes to about -0.7, too slow to go on, so a push of 40 * 40 * 0.005 +
    // 1 = 9 replaces it.
    if (target < _borderSize)
        return braked > -SLOWEST_STEP ? push(_borderSize - position) : braked;
    if (target > range - _borderSize)
        return braked < SLOWEST_STEP ? -push(position - (range - _borderSize)) : braked;

    const double slowed = braked * FRICTION;
    return std::abs(slowed) < SLOWEST_STEP ? 0 : slowed;
}

} // namespace tarrowind
