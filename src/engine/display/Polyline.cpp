/*
 * Builds a thick line from filled quads: a solid core for each segment, a round joint at the first
 * point and after each drawn segment, and a fading rim along their edges. Core and rim both take
 * their border from `solidRadius()`, so they meet without a gap at any pixel scale.
 */
#include "engine/display/Polyline.h"

#include "engine/render/Painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tarrowind {

Polyline::Polyline(double thickness, std::uint32_t color) : _thickness(thickness), _color(color) {}

Rect Polyline::localBounds() const
{
    if (_points.size() < 2)
        return {};
    const auto around = [&](Point point) {
        // A square as wide as the line covers the round joint, and the union of the squares covers
        // the segments between them.
        return Rect{point.x - _thickness / 2, point.y - _thickness / 2, _thickness, _thickness};
    };
    Rect all = around(_points.front());
    for (const Point point : _points)
        all = all.united(around(point));
    return all;
}

void Polyline::render(Painter& painter)
{
    if (_points.size() < 2)
        return;
    drawJoint(painter, _points.front());
    for (std::size_t i = 1; i < _points.size(); ++i) {
        // A repeated point has no direction, and its zero distance would be a divisor in
        // `drawSegment()`. Two equal points alone leave a dot.
        if (_points[i] == _points[i - 1])
            continue;
        drawSegment(painter, _points[i - 1], _points[i]);
        drawJoint(painter, _points[i]);
    }
}

void Polyline::drawSegment(Painter& painter, Point from, Point to) const
{
    const Point along = (to - from) * (1 / distance(from, to));
    // The direction turned a quarter: along (1, 0) gives left (0, -1), which is up.
    const Point left{along.y, -along.x};
    const Point right = left * -1;
    const double radius = solidRadius(painter);
    const Tint solid{_color};
    painter.fillQuad({from + left * radius, to + left * radius, from + right * radius, to + right * radius},
                     {solid, solid, solid, solid});
    drawSoftEdge(painter, from, left, to, left);
    drawSoftEdge(painter, from, right, to, right);
}

void Polyline::drawJoint(Painter& painter, Point center) const
{
    constexpr int SIDES = 16;
    const double radius = solidRadius(painter);
    const Tint solid{_color};
    Point previous{1, 0};
    for (int side = 1; side <= SIDES; ++side) {
        const double angle = 2 * std::numbers::pi * side / SIDES;
        const Point next{std::cos(angle), std::sin(angle)};
        // The centre fills two corners, so each quad shrinks to a triangle, one of 16 wedges.
        painter.fillQuad({center, center, center + previous * radius, center + next * radius},
                         {solid, solid, solid, solid});
        drawSoftEdge(painter, center, previous, center, next);
        previous = next;
    }
}

/// The outermost pixel fades out, which hides the steps.
void Polyline::drawSoftEdge(Painter& painter, Point from, Point fromOutward, Point to, Point toOutward) const
{
    const double inner = solidRadius(painter);
    // The fade straddles the nominal edge: thickness 4 at pixel scale 2 is solid to 1.75 and clear
    // at 2.25, around the half thickness of 2.
    const double outer = inner + 1 / painter.pixelScale();
    const Tint solid{_color};
    const Tint clear{_color, 0};
    painter.fillQuad(
        {from + fromOutward * inner, to + toOutward * inner, from + fromOutward * outer, to + toOutward * outer},
        {solid, solid, clear, clear});
}

double Polyline::solidRadius(const Painter& painter) const
{
    // A line thinner than a pixel has no core, only the rim.
    return std::max(0.0, (_thickness - 1 / painter.pixelScale()) / 2);
}

} // namespace tarrowind
