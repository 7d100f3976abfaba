/*
 * Computes overlaps, unions and transformed boxes for the rectangles and affine matrices that
 * place display objects.
 */
#include "engine/display/Geometry.h"

#include <algorithm>
#include <cmath>

namespace tarrowind {

double Point::length() const
{
    return std::sqrt(x * x + y * y);
}

double distance(Point a, Point b)
{
    return (a - b).length();
}

bool Rect::intersects(const Rect& other) const
{
    // Rectangles that merely share an edge overlap with width or height 0, which counts as empty.
    return !intersection(other).isEmpty();
}

Rect Rect::intersection(const Rect& other) const
{
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    const Rect common{left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
    // A negative extent means they lie apart. Spans 0 to 10 and 10 to 20 just touch and keep x =
    // 10 with width 0.
    return common.width < 0 || common.height < 0 ? Rect{} : common;
}

Rect Rect::united(const Rect& other) const
{
    // An empty rectangle still counts by its position: uniting with a default one stretches the
    // result to the origin.
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Rect Matrix::apply(const Rect& rect) const
{
    // From the edges' directions, not the corners, so that merely moving never changes a size's last bit.
    const Point origin = apply(Point{rect.x, rect.y});
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    // A quarter turn of a 4 by 2 box at the origin has across (0, 4) and down (-2, 0), giving x
    // -2, y 0, width 2, height 4.
    return {origin.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            origin.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

Matrix Matrix::inverted() const
{
    const double determinant = a * d - b * c;
    return {d / determinant,
            -b / determinant,
            -c / determinant,
            a / determinant,
            (c * ty - d * tx) / determinant,
            (b * tx - a * ty) / determinant};
}

} // namespace tarrowind
