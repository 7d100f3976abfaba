#pragma once

#include "engine/ui/scrolling/ItemRenderer.h"
#include "engine/ui/scrolling/Scroller.h"

#include <map>

namespace tarrowind {

class ItemCells;

/// All of a list that does not depend on its item's type: selection, and renderers that exist only for the
/// items in view and are reused. Use `List<Item>`, and `ListBase` for the theme's row.
class ListBase : public Scroller {
public:
    ~ListBase() override;

    /// The selection has really changed, by a tap or by code. A listener may change it again.
    Signal<> changed;

    /// A column of full-width rows at first. Rows, columns and tiles serve; anchors do not.
    const Layout& layout() const { return _layout; }
    void setLayout(Layout layout);

    int itemCount() const { return _itemCount; }
    /// Has the item's renderer commit it again.
    void updateItemAt(int index);
    void updateAllItems();

    /// The earliest selected; -1 for none, which an index out of range also selects.
    int selectedIndex() const { return _selection.empty() ? -1 : _selection.front(); }
    void setSelectedIndex(int index) { setSelectedIndices({index}); }
    /// In the order in which they were selected.
    const std::vector<int>& selectedIndices() const { return _selection; }
    void setSelectedIndices(const std::vector<int>& indices);
    bool isIndexSelected(int index) const;
    void clearSelection() { setSelectedIndices({}); }

    /// Switching it off clears the selection and makes the list refuse its renderers' wishes.
    bool isSelectable() const { return _selectable; }
    void setSelectable(bool selectable);
    bool allowMultipleSelection() const { return _multiple; }
    void setAllowMultipleSelection(bool allow);

    /// Brings the item to the middle of the window, or shows its page.
    void scrollToDisplayIndex(int index, double seconds = 0);

protected:
    ListBase();

    /// Renderers are reused only among items of one kind, such as the headers or the rows of a grouped list.
    virtual int rendererKindOf(int) const { return 0; }
    /// Null while the list has no factory.
    virtual std::shared_ptr<ItemRendererBase> createRenderer(int kind) = 0;
    virtual void giveItem(ItemRendererBase& renderer, int index) = 0;
    virtual void onRendererAdded(ItemRendererBase&) {}
    virtual void onRendererRemoved(ItemRendererBase&) {}
    virtual void onRendererTriggered(ItemRendererBase&) {}
    /// An item before the first in view that must keep its renderer, such as a header that sticks; -1 for none.
    virtual int pinnedIndex(int /*first*/, int /*end*/) const { return -1; }
    /// In the layout pass, once the items in `visible` (of the view port) have their renderers and places.
    virtual void onContentShown(const Rect& /*visible*/, int /*first*/, int /*end*/) {}

    // For the class that holds the items to call after it has changed them.
    void onItemsReplaced(int count);
    void onItemInserted(int index);
    void onItemRemoved(int index);
    void discardRenderers();

    /// In the items' order.
    std::vector<std::shared_ptr<ItemRendererBase>> activeRenderers() const;
    /// Those of class `R`, in the items' order.
    template <class R>
    std::vector<std::shared_ptr<R>> activeRenderersOf() const
    {
        std::vector<std::shared_ptr<R>> typed;
        for (const auto& renderer : activeRenderers()) {
            if (auto match = std::dynamic_pointer_cast<R>(renderer))
                typed.push_back(std::move(match));
        }
        return typed;
    }
    /// Null for an item out of view.
    std::shared_ptr<ItemRendererBase> activeRenderer(int index) const;
    /// In the view port, as of the last layout.
    Rect itemBounds(int index) const;

    LayoutResult arrangeContent(const LayoutBounds& window) override;
    bool showContent(const Rect& visible) override;
    void onDispose() override;

private:
    friend class ItemRendererBase;

    struct Slot {
        std::shared_ptr<ItemRendererBase> renderer;
        int kind = 0;
        /// It shows an item that has changed or moved.
        bool isStale = false;
    };

    void onRendererWish(int index, bool selected);
    void commitSelection(std::vector<int> selection);
    void markStaleFrom(int index);
    void releaseOutside(int first, int end, int kept = -1);
    void release(int index);
    std::shared_ptr<ItemRendererBase> rendererFor(int index);
    std::shared_ptr<ItemRendererBase> takeSpareOrCreate(int kind);
    /// False when the item was the first of its kind to be measured, so that the range must be found again.
    bool showItem(int index);

    Layout _layout;
    std::unique_ptr<ItemCells> _cells;
    std::map<int, Slot> _active;
    std::vector<Slot> _spare;
    std::vector<int> _selection;
    int _itemCount = 0;
    bool _selectable = true;
    bool _multiple = false;
};

} // namespace tarrowind
