#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/display/Tint.h"

#include <vector>

namespace tarrowind {

/// A thick line through points, with round ends and joints. Fewer than two points draw nothing.
class Polyline : public DisplayObject {
public:
    explicit Polyline(double thickness, std::uint32_t color = Tint::WHITE);

    const std::vector<Point>& points() const { return _points; }
    void setPoints(std::vector<Point> points) { _points = std::move(points); }

    void render(Painter& painter) override;

protected:
    Rect localBounds() const override;

private:
    void drawSegment(Painter& painter, Point from, Point to) const;
    void drawJoint(Painter& painter, Point center) const;
    void drawSoftEdge(Painter& painter, Point from, Point fromOutward, Point to, Point toOutward) const;
    double solidRadius(const Painter& painter) const;

    double _thickness;
    std::uint32_t _color;
    std::vector<Point> _points;
};

} // namespace tarrowind
