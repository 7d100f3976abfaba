#pragma once

#include "engine/display/Container.h"
#include "engine/ui/layout/Arrangement.h"

namespace tarrowind {

/// Sizes and places those of a container's children that are included in its layout.
LayoutResult arrangeChildren(const Container& container, const Layout& layout, const LayoutBounds& bounds);

} // namespace tarrowind
