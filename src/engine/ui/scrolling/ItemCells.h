#pragma once

#include "engine/ui/layout/Arrangement.h"

#include <functional>
#include <map>
#include <vector>

namespace tarrowind {

/// Where each of a list's items lies. An item that has never been in view counts as large as the first one of its
/// renderers' kind that was measured, or else the first one measured. Arranging visits every item, but only after a
/// change: scrolling costs two binary searches.
class ItemCells final : private LayoutItems {
public:
    using KindOf = std::function<int(int index)>;

    explicit ItemCells(KindOf kindOf) : _kindOf(std::move(kindOf)) {}

    /// Forgets all sizes.
    void reset(int count);
    void insert(int index);
    void erase(int index);
    /// The layout has changed.
    void invalidate() { _isValid = false; }

    bool isValid() const { return _isValid; }
    bool hasEstimate() const { return _firstEstimate.has_value(); }
    const LayoutResult& arrange(const Layout& layout, const LayoutBounds& window);

    /// What the layout gives the item's renderer; NaN where it has its own size.
    Size assignedSize(int index) const;
    /// True when the item is the first of its kind to be measured, which changes the estimates.
    bool setMeasuredSize(int index, Size size);
    /// Empty for an index out of range.
    Rect boundsOf(int index) const;

    /// The first item that needs a renderer, and the one after the last.
    std::pair<int, int> rangeIn(const Rect& visible) const;

private:
    struct Cell {
        std::optional<Size> measured;
        Size assigned{NaN, NaN};
        Point position;
        Size size;
        /// In the scrolling direction, over this and all earlier items; over this and all later ones.
        double farthestEnd = 0;
        double nearestStart = 0;
    };

    int count() const override { return static_cast<int>(_cells.size()); }
    double percent(int, Direction) const override { return NaN; }
    double preferredLength(int index, Direction direction) override;
    double resize(int index, Direction direction, double length) override;
    void move(int index, Direction direction, double start) override;

    template <class ItemLayout>
    void arrangeBy(const ItemLayout& layout, Direction direction);
    void indexByPosition();

    std::vector<Cell> _cells;
    std::optional<Size> _firstEstimate;
    std::map<int, Size> _estimates;
    KindOf _kindOf;
    LayoutBounds _window;
    LayoutResult _result;
    Direction _direction = Direction::Vertical;
    bool _isVirtual = true;
    bool _isValid = false;
};

} // namespace tarrowind
