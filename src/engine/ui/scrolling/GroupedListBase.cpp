/*
 * Presents groups as one flat run of indices, in which each group takes up its header, its items
 * and its footer, as far as it has them. `index` rebuilds the lookup tables, and `locationOf` and
 * `indexOf` translate between the two views. Each change must therefore update the group sizes
 * first, then the tables, and only then notify the list.
 */
#include "engine/ui/scrolling/GroupedListBase.h"

#include "engine/ui/layout/Placement.h"

#include <algorithm>
#include <numeric>

namespace tarrowind {

int GroupedListBase::itemCountIn(int group) const
{
    return group >= 0 && group < groupCount() ? _groupSizes[static_cast<std::size_t>(group)] : 0;
}

void GroupedListBase::setStickyHeader(bool sticky)
{
    if (change(_stickyHeader, sticky))
        invalidate();
}

// Places.

int GroupedListBase::groupEnd(int group) const
{
    return groupStart(group) + (hasHeaders() ? 1 : 0) + itemCountIn(group) + (hasFooters() ? 1 : 0);
}

void GroupedListBase::index()
{
    _groupStarts.clear();
    _groupOf.clear();
    for (int group = 0; group < groupCount(); ++group) {
        // Stored before `groupEnd` is called, which counts from it. With headers only and groups
        // of 2 and 3 items, the starts are 0 and 3, and `_groupOf` has 7 entries.
        _groupStarts.push_back(static_cast<int>(_groupOf.size()));
        _groupOf.resize(static_cast<std::size_t>(groupEnd(group)), group);
    }
}

GroupedLocation GroupedListBase::locationOf(int index) const
{
    if (index < 0 || index >= std::ssize(_groupOf))
        return {};
    const int group = _groupOf[static_cast<std::size_t>(index)];
    const int item = index - groupStart(group) - (hasHeaders() ? 1 : 0);
    // Headers come out as -1 by the subtraction, footers because they lie past the last item.
    return {group, item < itemCountIn(group) ? item : -1};
}

int GroupedListBase::indexOf(GroupedLocation location) const
{
    if (location.group < 0 || location.group >= groupCount() || location.item >= itemCountIn(location.group))
        return -1;
    // A place without an item means the header, so a footer's index does not survive a trip
    // through `locationOf` and back.
    if (location.item < 0)
        return hasHeaders() ? groupStart(location.group) : -1;
    return groupStart(location.group) + (hasHeaders() ? 1 : 0) + location.item;
}

void GroupedListBase::place(GroupedPlace& renderer, int index) const
{
    const GroupedLocation location = locationOf(index);
    renderer._group = location.group;
    renderer._item = location.item;
    renderer._groupItemCount = itemCountIn(location.group);
}

// Kinds of renderer.

GroupedListBase::Kind GroupedListBase::servingKind(Kind kind) const
{
    const bool isItem = kind == Kind::FirstItem || kind == Kind::LastItem || kind == Kind::SingleItem;
    return isItem && !hasFactoryFor(kind) ? Kind::Item : kind;
}

GroupedListBase::Kind GroupedListBase::kindAt(GroupedLocation location) const
{
    const int count = itemCountIn(location.group);
    // Tested first, as a lone item is also the first and the last.
    if (count == 1)
        return Kind::SingleItem;
    if (location.item == 0)
        return Kind::FirstItem;
    return location.item == count - 1 ? Kind::LastItem : Kind::Item;
}

int GroupedListBase::rendererKindOf(int index) const
{
    const GroupedLocation location = locationOf(index);
    // Header and footer share the item -1; only the index tells them apart.
    const bool isHeader = location.item < 0 && hasHeaders() && index == groupStart(location.group);
    const Kind kind = location.item < 0 ? (isHeader ? Kind::Header : Kind::Footer) : kindAt(location);
    return static_cast<int>(servingKind(kind));
}

// Changes.

void GroupedListBase::onFactoriesChanged()
{
    // Kinds may now be made differently, and a new header or footer type shifts the indices, so
    // nothing old can be kept.
    discardRenderers();
    index();
    onItemsReplaced(static_cast<int>(_groupOf.size()));
}

void GroupedListBase::onGroupsReplaced(std::vector<int> groupSizes)
{
    _groupSizes = std::move(groupSizes);
    index();
    onItemsReplaced(static_cast<int>(_groupOf.size()));
}

void GroupedListBase::onGroupItemInserted(GroupedLocation location)
{
    // Must precede `indexOf`, which would reject an item appended at the old end of the group.
    ++_groupSizes[static_cast<std::size_t>(location.group)];
    index();
    onItemInserted(indexOf(location));
    // Neighbours can change kind too: a single item becomes the first or the last, and each
    // renderer holds the group's item count.
    refreshGroup(location.group);
    itemAdded.dispatch(location);
}

void GroupedListBase::onGroupItemRemoved(GroupedLocation location)
{
    // Looked up while the old size still counts; afterwards the group's last item would be out of
    // range.
    const int removed = indexOf(location);
    --_groupSizes[static_cast<std::size_t>(location.group)];
    index();
    onItemRemoved(removed);
    refreshGroup(location.group);
    itemRemoved.dispatch(location);
}

void GroupedListBase::refreshGroup(int group)
{
    for (int each = groupStart(group); each < groupEnd(group); ++each)
        updateItemAt(each);
}

// The sticky header.

int GroupedListBase::pinnedIndex(int first, int end) const
{
    if (!_stickyHeader || !hasHeaders() || first >= end || first >= std::ssize(_groupOf))
        return -1;
    // The group of the first index shown owns the pinned header, even when that header has
    // scrolled out of view.
    return groupStart(_groupOf[static_cast<std::size_t>(first)]);
}

void GroupedListBase::onContentShown(const Rect& visible, int first, int end)
{
    const int header = pinnedIndex(first, end);
    const auto renderer = header < 0 ? nullptr : activeRenderer(header);
    if (!renderer)
        return;

    const Rect own = itemBounds(header);
    // The group's last entry, its footer if it has one, so the header stays until the whole group
    // has passed.
    const Rect last = itemBounds(groupEnd(_groupOf[static_cast<std::size_t>(header)]) - 1);
    // Pushed up by the end of its group, but never below its own place.
    const double top = std::max(own.y, std::min(visible.y, last.y + last.height - own.height));
    // Take a header 30 high at 100 in a group ending at 500. Scrolled to 300 it sits at 300,
    // scrolled to 480 it is held at 470, and scrolled to 50 it rests at 100.
    moveBox(*renderer, {own.x, top});
    // The last child is drawn on top, so the items slide beneath the header.
    viewPort().setChildIndex(*renderer, viewPort().numChildren() - 1);
}

} // namespace tarrowind
