/*
 * Measures, sizes and moves objects by the box they cover in their parent, so that layouts can
 * ignore pivot, scale and rotation. Controls are validated before they are measured and take
 * assigned lengths; other objects are measured by their bounds and resized directly.
 */
#include "engine/ui/layout/Placement.h"

#include "engine/ui/Control.h"

#include <cmath>

namespace tarrowind {

Size boxSizeOf(DisplayObject& object)
{
    if (auto* control = dynamic_cast<Control*>(&object))
        control->validate();
    const Rect box = object.bounds();
    return {box.width, box.height};
}

Size preferredSizeOf(DisplayObject& object)
{
    auto* control = dynamic_cast<Control*>(&object);
    if (!control)
        return boxSizeOf(object);

    control->validate();
    // Without the translation, whose rounding would make the size depend on the position.
    Matrix shape = control->transform();
    shape.tx = shape.ty = 0;
    const Size own = control->preferredSize();
    // A preferred size of 100 by 40 covers 200 by 80 at scale 2, and 40 by 100 after a quarter
    // turn.
    const Rect box = shape.apply(Rect{0, 0, own.width, own.height});
    return {box.width, box.height};
}

void resizeBox(DisplayObject& object, Direction direction, double length)
{
    if (auto* control = dynamic_cast<Control*>(&object)) {
        const double scale = std::abs(along(direction, Point{object.scaleX(), object.scaleY()}));
        // At scale 2, a box of 100 needs a length of 50. A scale of 0 can't be divided by, and NaN
        // stays NaN through the division.
        control->assignLength(direction, scale == 0 ? length : length / scale);
        return;
    }

    if (std::isnan(length))
        return;
    if (direction == Direction::Horizontal)
        object.setWidth(length);
    else
        object.setHeight(length);
}

void resizeBox(DisplayObject& object, Size size)
{
    for (const Direction direction : BOTH_DIRECTIONS)
        resizeBox(object, direction, along(direction, size));
}

void moveBox(DisplayObject& object, Direction direction, double start)
{
    Point position = object.position();
    // A position of 50 with the box starting at 30 overhangs by 20, so a start of 100 needs
    // position 120.
    const double overhang = along(direction, position) - startOf(direction, object.bounds());
    along(direction, position) = start + overhang;
    object.setPosition(position);
}

void moveBox(DisplayObject& object, Point topLeft)
{
    const Rect box = object.bounds();
    object.setPosition(topLeft + (object.position() - Point{box.x, box.y}));
}

} // namespace tarrowind
