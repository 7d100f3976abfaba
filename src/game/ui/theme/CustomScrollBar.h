#pragma once

#include "engine/ui/scrolling/ScrollBar.h"

namespace tarrowind {

/// A scroll bar whose thumb keeps its skin's size, however much is in view.
class CustomScrollBar : public ScrollBar {
protected:
    void layoutThumb() override { placeThumb(); }
};

} // namespace tarrowind
