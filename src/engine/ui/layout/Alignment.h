#pragma once

#include "engine/display/Geometry.h"

namespace tarrowind {

/// `Justify` stretches across a row or column; elsewhere it means the left or the top.
enum class HorizontalAlign { Left, Center, Right, Justify };
enum class VerticalAlign { Top, Middle, Bottom, Justify };

enum class Direction { Horizontal, Vertical };

inline constexpr Direction BOTH_DIRECTIONS[] = {Direction::Horizontal, Direction::Vertical};

/// Room left free inside the edges.
struct Insets {
    double top = 0;
    double right = 0;
    double bottom = 0;
    double left = 0;

    static Insets all(double inset) { return {inset, inset, inset, inset}; }

    Size total() const { return {left + right, top + bottom}; }
    /// What remains of a box of that size.
    Rect inside(Size size) const;

    friend bool operator==(const Insets&, const Insets&) = default;
};

/// The share of the spare room that goes before an aligned thing: 0, a half or 1.
double leadingShare(HorizontalAlign align);
double leadingShare(VerticalAlign align);

// One component of a size or a point, for code that is the same in both directions.

inline double& along(Direction direction, Size& size)
{
    return direction == Direction::Horizontal ? size.width : size.height;
}

inline double along(Direction direction, const Size& size)
{
    return direction == Direction::Horizontal ? size.width : size.height;
}

inline double& along(Direction direction, Point& point)
{
    return direction == Direction::Horizontal ? point.x : point.y;
}

inline double along(Direction direction, const Point& point)
{
    return direction == Direction::Horizontal ? point.x : point.y;
}

inline double startOf(Direction direction, const Rect& rect)
{
    return direction == Direction::Horizontal ? rect.x : rect.y;
}

inline double endOf(Direction direction, const Rect& rect)
{
    return direction == Direction::Horizontal ? rect.right() : rect.bottom();
}

} // namespace tarrowind
