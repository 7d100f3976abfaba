#pragma once

#include "engine/ui/layout/Alignment.h"

/// Measuring, sizing and moving any display object by the box that it covers in its parent.
namespace tarrowind {

class DisplayObject;

/// A control is validated first.
Size boxSizeOf(DisplayObject& object);
/// The same as if no layout had sized the control.
Size preferredSizeOf(DisplayObject& object);

/// NaN gives a control its own size back and leaves any other object as it is.
void resizeBox(DisplayObject& object, Direction direction, double length);
void resizeBox(DisplayObject& object, Size size);

void moveBox(DisplayObject& object, Direction direction, double start);
void moveBox(DisplayObject& object, Point topLeft);

} // namespace tarrowind
