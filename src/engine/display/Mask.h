#pragma once

#include "engine/display/Geometry.h"

namespace tarrowind {

/// The part of an object that shows and takes touches, in the object's own space: a rectangle, with
/// rounded corners if it has a radius.
struct Mask {
    Rect area;
    double cornerRadius = 0;

    /// The circle inscribed in `box`.
    static Mask circle(const Rect& box);

    /// The corner radius, limited to what fits.
    double radius() const;
    bool contains(Point point) const;

    friend bool operator==(const Mask&, const Mask&) = default;
};

} // namespace tarrowind
