#pragma once

#include "engine/ui/layout/Layout.h"

/// The arithmetic of the layouts, shared by groups and lists. Widths are always settled before heights,
/// because the height of a wrapped text follows from its width.
namespace tarrowind {

/// The room that a layout has.
struct LayoutBounds {
    /// NaN in a dimension that follows the content.
    Size fixed{NaN, NaN};
    Size min;
    Size max{INFINITE, INFINITE};

    bool isFixed(Direction direction) const;
    /// The container's length, given what its content would like.
    double resolve(Direction direction, double preferred) const;

    bool operator==(const LayoutBounds& other) const;
};

struct LayoutResult {
    /// The size that the content would like.
    Size preferred;
    /// How far it does reach.
    Size extent;
};

/// What a layout arranges: a group's children, or a list's items, most of which have no renderer.
class LayoutItems {
public:
    virtual ~LayoutItems() = default;

    virtual int count() const = 0;
    /// NaN for none.
    virtual double percent(int index, Direction direction) const = 0;
    virtual double preferredLength(int index, Direction direction) = 0;
    /// NaN leaves the item its own length. Gives the length that it then has.
    virtual double resize(int index, Direction direction, double length) = 0;
    virtual void move(int index, Direction direction, double start) = 0;
};

LayoutResult arrange(const HorizontalLayout& layout, LayoutItems& items, const LayoutBounds& bounds);
LayoutResult arrange(const VerticalLayout& layout, LayoutItems& items, const LayoutBounds& bounds);
LayoutResult arrange(const TiledRowsLayout& layout, LayoutItems& items, const LayoutBounds& bounds);

template <class PaddedLayout>
Insets paddingOf(const PaddedLayout& layout)
{
    return {layout.paddingTop.value_or(layout.padding), layout.paddingRight.value_or(layout.padding),
            layout.paddingBottom.value_or(layout.padding), layout.paddingLeft.value_or(layout.padding)};
}

} // namespace tarrowind
