/*
 * Works out the box left inside insets and the fraction of spare room that an alignment puts
 * first.
 */
#include "engine/ui/layout/Alignment.h"

#include <algorithm>

namespace tarrowind {

Rect Insets::inside(Size size) const
{
    // Insets larger than the box leave 0: a width of 10 with 8 on either side does not become -6.
    return {left, top, std::max(0.0, size.width - left - right), std::max(0.0, size.height - top - bottom)};
}

double leadingShare(HorizontalAlign align)
{
    switch (align) {
    case HorizontalAlign::Center: return 0.5;
    case HorizontalAlign::Right: return 1;
    default: return 0;
    }
}

double leadingShare(VerticalAlign align)
{
    switch (align) {
    case VerticalAlign::Middle: return 0.5;
    case VerticalAlign::Bottom: return 1;
    default: return 0;
    }
}

} // namespace tarrowind
