#pragma once

#include "game/ui/SpriteBase.h"

#include <vector>

namespace tarrowind {

/// A centre column crossed by one bar for each stat.
class StatAttributesGrid : public SpriteBase {
public:
    static constexpr double BAR_HEIGHT = 21;

    StatAttributesGrid();

    /// A bar and the room under it, with an anchor layout. They are in the order of `STATS`.
    LayoutGroup& row(std::size_t index) const { return *_rows.at(index); }

private:
    std::vector<std::shared_ptr<LayoutGroup>> _rows;
};

} // namespace tarrowind
