#pragma once

#include "engine/ui/LayoutGroup.h"

namespace tarrowind {

/// The frame that flashes around a selected tile. It lies just outside its parent's anchor layout.
class SelectionBorder : public LayoutGroup {
public:
    /// How far it reaches beyond the tile.
    static constexpr double OUTSET = 5;

    SelectionBorder();

    /// On the main clock, so that it goes on while the game's animations are paused.
    void startFlashing();
    void stopFlashing();

private:
    static constexpr double FADE_SECONDS = 1;
};

} // namespace tarrowind
