/*
 * Gives renderers to the items in view, takes them back when the items leave it, and keeps the
 * selection as a list of indices. A change to the items only marks renderers stale; the next
 * layout pass releases those and fills them again. In that pass arrangeContent() prepares the
 * arrangement from which showContent() finds the range in view, and items shown report their
 * measured sizes to the cells, which may make the arrangement invalid again. Released renderers
 * wait, hidden, on a spare stack for items of the same kind.
 */
#include "engine/ui/scrolling/ListBase.h"

#include "engine/ui/layout/Placement.h"
#include "engine/ui/scrolling/ItemCells.h"

#include <algorithm>
#include <stdexcept>

namespace tarrowind {

ListBase::ListBase()
    : _layout(VerticalLayout{.horizontalAlign = HorizontalAlign::Justify}),
      _cells(std::make_unique<ItemCells>([this](int index) { return rendererKindOf(index); }))
{
}

ListBase::~ListBase()
{
    // Renderers are shared and may outlive the list, so they must not keep a pointer to it.
    for (const auto& [index, slot] : _active)
        slot.renderer->_owner = nullptr;
}

void ListBase::setLayout(Layout layout)
{
    if (std::holds_alternative<NoLayout>(layout) || std::holds_alternative<AnchorLayout>(layout))
        throw std::invalid_argument("A list needs a horizontal, vertical or tiled layout");
    if (change(_layout, std::move(layout)))
        _cells->invalidate();
}

void ListBase::scrollToDisplayIndex(int index, double seconds)
{
    const auto* tiles = std::get_if<TiledRowsLayout>(&_layout);
    const bool isPaged = tiles && tiles->paging == Paging::Horizontal;
    for (const Direction direction : BOTH_DIRECTIONS) {
        const auto position = [this, index, isPaged, direction] {
            const double middle = along(direction, itemBounds(index).center());
            const double window = along(direction, windowSize());
            // In a window 300 long, an item with its middle at 650 gives 600, the start of its
            // page, when paged, and 500 otherwise. The window is checked first because it may have
            // no length to divide by.
            return isPaged && window > 0 ? toInt(middle / window) * window : middle - window / 2;
        };
        requestScroll(direction, position, seconds);
    }
}

// The items.

void ListBase::onItemsReplaced(int count)
{
    _itemCount = count;
    _cells->reset(count);
    updateAllItems();
    if (isCreated())
        scrollToPosition(0, 0);
    // Comes last, since it may dispatch `changed`, whose listeners must find the new count and
    // cells in place.
    clearSelection();
}

void ListBase::onItemInserted(int index)
{
    ++_itemCount;
    _cells->insert(index);
    markStaleFrom(index);
    // Inserting at 3 turns a selection of 2 and 5 into 2 and 6. The same items stay selected, so
    // `changed` is not dispatched.
    for (int& selected : _selection) {
        if (selected >= index)
            ++selected;
    }
}

void ListBase::onItemRemoved(int index)
{
    --_itemCount;
    _cells->erase(index);
    markStaleFrom(index);
    // The removed index must go before the later ones move down: with 5 and 6 selected, removing 5
    // leaves the former 6 as the new 5, which must survive.
    const bool wasSelected = std::erase(_selection, index) > 0;
    for (int& selected : _selection) {
        if (selected > index)
            --selected;
    }
    if (wasSelected)
        changed.dispatch();
}

void ListBase::updateItemAt(int index)
{
    // An item without a renderer needs nothing here, as it is given its data when it comes into
    // view.
    if (const auto found = _active.find(index); found != _active.end()) {
        found->second.isStale = true;
        invalidate();
    }
}

void ListBase::updateAllItems()
{
    markStaleFrom(0);
}

void ListBase::markStaleFrom(int index)
{
    for (auto each = _active.lower_bound(index); each != _active.end(); ++each)
        each->second.isStale = true;
    invalidate();
}

// The selection.

bool ListBase::isIndexSelected(int index) const
{
    return std::ranges::find(_selection, index) != _selection.end();
}

void ListBase::setSelectedIndices(const std::vector<int>& indices)
{
    std::vector<int> selection;
    // Marked rather than searched for, so that a long selection costs one walk of it.
    std::vector<bool> isTaken(static_cast<std::size_t>(std::max(_itemCount, 0)));
    // Of 7, 3, 3 and 1 in a list of five items, 3 and 1 are kept, or 3 alone when only one may be
    // selected.
    for (const int index : indices) {
        const bool isNew = index >= 0 && index < _itemCount && !isTaken[static_cast<std::size_t>(index)];
        if (isNew && (_multiple || selection.empty())) {
            selection.push_back(index);
            isTaken[static_cast<std::size_t>(index)] = true;
        }
    }
    commitSelection(std::move(selection));
}

void ListBase::setSelectable(bool selectable)
{
    _selectable = selectable;
    if (!selectable)
        clearSelection();
}

void ListBase::setAllowMultipleSelection(bool allow)
{
    _multiple = allow;
    // Passing the selection through the filter again cuts it down to its earliest index when
    // several are no longer allowed.
    setSelectedIndices(_selection);
}

void ListBase::onRendererWish(int index, bool selected)
{
    if (!_selectable || index >= _itemCount || selected == isIndexSelected(index))
        return;

    // With single selection the old choice is dropped here, so selecting an item replaces it and
    // deselecting leaves nothing.
    std::vector<int> selection = _multiple ? _selection : std::vector<int>{};
    if (selected)
        selection.push_back(index);
    else
        std::erase(selection, index);
    commitSelection(std::move(selection));
}

void ListBase::commitSelection(std::vector<int> selection)
{
    // Stopping here when nothing changes also lets a listener of `changed` set the same selection
    // again without endless recursion.
    if (selection == _selection)
        return;
    _selection = std::move(selection);
    // Walks a copy, as handlers may release renderers meanwhile. One that has been released has
    // index -1 and so shows as unselected.
    for (const auto& renderer : activeRenderers())
        renderer->showSelected(isIndexSelected(renderer->index()));
    changed.dispatch();
}

// The renderers. Any call into one may run a handler that changes the items or disposes the list.

std::vector<std::shared_ptr<ItemRendererBase>> ListBase::activeRenderers() const
{
    std::vector<std::shared_ptr<ItemRendererBase>> renderers;
    for (const auto& [index, slot] : _active)
        renderers.push_back(slot.renderer);
    return renderers;
}

std::shared_ptr<ItemRendererBase> ListBase::activeRenderer(int index) const
{
    const auto found = _active.find(index);
    return found == _active.end() ? nullptr : found->second.renderer;
}

Rect ListBase::itemBounds(int index) const
{
    return _cells->boundsOf(index);
}

LayoutResult ListBase::arrangeContent(const LayoutBounds& window)
{
    // Nothing has been measured yet, so item 0 is shown first to provide an estimate for the rest.
    // Stale renderers are released before that, or item 0 would be measured with a renderer that
    // still holds its old data.
    if (!_cells->hasEstimate() && _itemCount > 0) {
        _cells->arrange(_layout, window);
        releaseOutside(0, _itemCount);
        showItem(0);
    }
    return _cells->arrange(_layout, window);
}

bool ListBase::showContent(const Rect& visible)
{
    const auto [first, end] = _cells->rangeIn(visible);
    const int pinned = pinnedIndex(first, end);
    releaseOutside(first, end, pinned);
    if (pinned >= 0 && pinned < first)
        showItem(pinned);
    // Until every kind in view has been measured, the estimates may have put too many items in view.
    for (int index = first; index < end; ++index) {
        // If a header 20 high was measured first, unmeasured rows count as 20 too, and a window
        // 400 high would ask for some 20 renderers where rows 100 high need about 4.
        if (!showItem(index))
            break;
    }
    if (!isDisposed())
        onContentShown(visible, first, end);
    // False when a size measured in this pass has made the arrangement out of date.
    return _cells->isValid();
}

bool ListBase::showItem(int index)
{
    const auto renderer = rendererFor(index);
    if (!renderer || index >= _itemCount)
        return true;
    resizeBox(*renderer, _cells->assignedSize(index));
    const Size size = preferredSizeOf(*renderer);
    // Measuring may have run handlers that removed items, so the index is checked again before its
    // cell is touched.
    if (index >= _itemCount)
        return true;

    const bool isFirstOfKind = _cells->setMeasuredSize(index, size);
    const Rect box = itemBounds(index);
    moveBox(*renderer, {box.x, box.y});
    return !isFirstOfKind;
}

void ListBase::releaseOutside(int first, int end, int kept)
{
    // From the back, so that refreshed items get their own renderers again from the spare stack.
    std::vector<int> unwanted;
    // Indices are collected first because release() changes the map and runs handlers. Releasing
    // 5, 4, 3 leaves 3 on top of the spare stack, where the next pass, starting at 3, finds it
    // first.
    for (auto each = _active.rbegin(); each != _active.rend(); ++each) {
        const bool isWanted = (each->first >= first && each->first < end) || each->first == kept;
        if (each->second.isStale || !isWanted)
            unwanted.push_back(each->first);
    }
    for (const int index : unwanted)
        release(index);
}

void ListBase::release(int index)
{
    // Taken out of the map before any handler runs, so that a nested release of the same index
    // finds nothing and returns.
    const auto node = _active.extract(index);
    if (!node)
        return;

    const auto renderer = node.mapped().renderer;
    // Announced while the renderer still has its owner, index and data, so that listeners can tell
    // what it showed.
    onRendererRemoved(*renderer);
    renderer->_owner = nullptr;
    renderer->_index = -1;
    // A touch begun on the old item must not count as a tap on the next one.
    renderer->_taps.cancel();
    renderer->showSelected(false);
    renderer->setVisible(false);
    // Only now can takeSpareOrCreate() hand it out again, after all traces of the old item's state
    // in the list are cleared.
    _spare.push_back({renderer, node.mapped().kind});
}

std::shared_ptr<ItemRendererBase> ListBase::rendererFor(int index)
{
    if (const auto found = _active.find(index); found != _active.end())
        return found->second.renderer;
    if (index >= _itemCount || isDisposed())
        return nullptr;

    const int kind = rendererKindOf(index);
    const auto renderer = takeSpareOrCreate(kind);
    // Creating or showing a renderer can run handlers, so the item and the list may be gone by
    // now.
    if (!renderer || index >= _itemCount || isDisposed())
        return nullptr;

    _active[index] = {renderer, kind};
    renderer->_owner = this;
    renderer->_index = index;
    giveItem(*renderer, index);
    // Follows the setting of owner and index, and precedes the announcement, so that listeners
    // meet a renderer with its item and selection in place.
    renderer->showSelected(isIndexSelected(index));
    onRendererAdded(*renderer);
    return renderer;
}

std::shared_ptr<ItemRendererBase> ListBase::takeSpareOrCreate(int kind)
{
    // Spares stay children of the view port while hidden; those that were disposed or moved
    // elsewhere can no longer be reused.
    std::erase_if(_spare, [this](const Slot& slot) {
        if (slot.renderer->isDisposed())
            slot.renderer->removeFromParent();
        return slot.renderer->parent() != &viewPort();
    });

    const auto spare =
        std::find_if(_spare.rbegin(), _spare.rend(), [&](const Slot& slot) { return slot.kind == kind; });
    if (spare != _spare.rend()) {
        auto renderer = spare->renderer;
        // The base of a reverse iterator lies one element further on, so it is advanced first to
        // erase the element that was found.
        _spare.erase(std::next(spare).base());
        renderer->setVisible(true);
        return renderer;
    }

    auto renderer = createRenderer(kind);
    if (renderer) {
        // Connected once, at creation, so that reuse adds no second handler. The plain pointer
        // keeps the renderer's own signal from holding it alive.
        renderer->onTriggered.add(*this, [this, sender = renderer.get()] { onRendererTriggered(*sender); });
        viewPort().addChild(renderer);
    }
    return renderer;
}

void ListBase::discardRenderers()
{
    // An empty range releases every renderer, with the usual announcements, before the spares are
    // thrown away.
    releaseOutside(0, 0);
    for (const Slot& slot : std::exchange(_spare, {}))
        slot.renderer->removeFromParent(true);
    // Renderers from another factory may measure differently, so the old sizes and estimates no
    // longer serve.
    _cells->reset(_itemCount);
    invalidate();
}

void ListBase::onDispose()
{
    // Here the renderers are let go without onRendererRemoved(), and the map is emptied before
    // they are detached.
    for (const auto& [index, slot] : std::exchange(_active, {}))
        slot.renderer->_owner = nullptr;
    _spare.clear();
    Scroller::onDispose();
}

} // namespace tarrowind
