/*
 * Arranges the children of a container by whichever layout it is given. arrangeChildren() copies
 * and filters the children, then picks an arrangeAll() by the layout's type: one leaves positions
 * alone, one resolves anchors, and the template hands the rest to arrange() through an adapter.
 * Except with no layout, new controls that stretch are first bounded by the parent.
 */
#include "engine/ui/layout/ChildArrangement.h"

#include "engine/ui/Control.h"
#include "engine/ui/layout/AnchorArrangement.h"
#include "engine/ui/layout/Placement.h"

#include <algorithm>
#include <cmath>

namespace tarrowind {

namespace {

double percentOf(const LayoutData& data, Direction direction)
{
    return direction == Direction::Horizontal ? data.percentWidth : data.percentHeight;
}

// Lets arrange() work on real children through the interface that it shares with lists. It holds
// only a reference, so the children must outlive it.
class ChildItems final : public LayoutItems {
public:
    explicit ChildItems(const Container::Children& children) : _children(children) {}

    int count() const override { return static_cast<int>(_children.size()); }

    double percent(int index, Direction direction) const override
    {
        return percentOf(LayoutData::of(*_children[index]), direction);
    }

    double preferredLength(int index, Direction direction) override
    {
        return along(direction, preferredSizeOf(*_children[index]));
    }

    double resize(int index, Direction direction, double length) override
    {
        resizeBox(*_children[index], direction, length);
        // The child's resulting length, which need not be the one asked for.
        return along(direction, boxSizeOf(*_children[index]));
    }

    void move(int index, Direction direction, double start) override { moveBox(*_children[index], direction, start); }

private:
    const Container::Children& _children;
};

bool asksToStretch(const LayoutData& data, Direction direction)
{
    // An anchor object alone makes a tie, just as in AnchorArrangement, where its distance then
    // counts as 0.
    const auto isTied = [](double distance, const auto& anchor) { return !std::isnan(distance) || !anchor.expired(); };
    if (!std::isnan(percentOf(data, direction)))
        return true;
    // One tied edge only sets a position; it takes both to set a length.
    if (direction == Direction::Horizontal)
        return isTied(data.left, data.leftAnchorDisplayObject) && isTied(data.right, data.rightAnchorDisplayObject);
    return isTied(data.top, data.topAnchorDisplayObject) && isTied(data.bottom, data.bottomAnchorDisplayObject);
}

/// A control is measured before its size is known. Bounding a new one by its parent meanwhile keeps a
/// list from making a renderer for every item.
void boundStretchedNewcomers(const Container::Children& children, const LayoutBounds& bounds)
{
    for (const auto& child : children) {
        auto* control = dynamic_cast<Control*>(child.get());
        // A control that is already valid has been measured, so there is nothing left to spare it.
        if (!control || !control->isInvalid())
            continue;
        for (const Direction direction : BOTH_DIRECTIONS) {
            // A length that was assigned before is kept. Where the parent follows its content, the
            // fixed length passed on is NaN.
            if (std::isnan(along(direction, control->assignedSize())) &&
                asksToStretch(LayoutData::of(*child), direction))
                control->assignLength(direction, along(direction, bounds.fixed));
        }
    }
}

LayoutResult arrangeAll(const NoLayout&, const Container::Children& children, const LayoutBounds&)
{
    Size extent;
    for (const auto& child : children) {
        // NaN in both directions lets the child go back to its own size.
        resizeBox(*child, {NaN, NaN});
        boxSizeOf(*child);
        const Rect box = child->bounds();
        // Starts from 0, so a child that lies wholly left of or above the origin adds nothing.
        extent = {std::max(extent.width, box.right()), std::max(extent.height, box.bottom())};
    }
    return {extent, extent};
}

LayoutResult arrangeAll(const AnchorLayout&, const Container::Children& children, const LayoutBounds& bounds)
{
    boundStretchedNewcomers(children, bounds);
    LayoutResult result;
    // Horizontal comes first, and each direction gets a new arrangement, so the preferred heights
    // are read after the widths are set.
    for (const Direction direction : BOTH_DIRECTIONS) {
        AnchorArrangement anchors(children, direction);
        const double preferred = anchors.preferredLength();
        along(direction, result.preferred) = preferred;
        // The children are placed in the length that the container will really have, not in the
        // preferred one: if 300 is fixed and 200 preferred, a right anchor counts from 300.
        along(direction, result.extent) = anchors.place(bounds.resolve(direction, preferred));
    }
    return result;
}

// Takes every layout without an overload of its own above, since an exact non-template match is
// preferred.
template <class ItemLayout>
LayoutResult arrangeAll(const ItemLayout& layout, const Container::Children& children, const LayoutBounds& bounds)
{
    boundStretchedNewcomers(children, bounds);
    ChildItems items(children);
    return arrange(layout, items, bounds);
}

} // namespace

LayoutResult arrangeChildren(const Container& container, const Layout& layout, const LayoutBounds& bounds)
{
    // Copies, because drawing a child may run any handler.
    Container::Children children = container.children();
    // Children left out are neither measured nor moved, but a sibling may still be anchored to
    // one, which then counts where it stands.
    std::erase_if(children, [](const auto& child) { return !LayoutData::of(*child).includeInLayout; });
    return std::visit([&](const auto& each) { return arrangeAll(each, children, bounds); }, Layout(layout));
}

} // namespace tarrowind
