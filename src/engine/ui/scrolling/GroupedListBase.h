#pragma once

#include "engine/ui/scrolling/ListBase.h"

#include <array>

namespace tarrowind {

/// A place in a grouped list: the group, and the item within it; -1 for the group's header or footer.
struct GroupedLocation {
    int group = -1;
    int item = -1;

    bool operator==(const GroupedLocation&) const = default;
};

/// What every renderer of a grouped list knows of its place. Derive from `GroupedItemRenderer<Item>`.
class GroupedPlace {
public:
    int groupIndex() const { return _group; }
    /// -1 for a header or a footer.
    int itemIndex() const { return _item; }
    /// How many items the renderer's group holds.
    int groupItemCount() const { return _groupItemCount; }

private:
    friend class GroupedListBase;

    int _group = -1;
    int _item = -1;
    int _groupItemCount = 0;
};

/// Base of the views that show an item, or a group's header or footer, of a `GroupedList`.
/// Headers and footers take no part in the selection.
template <class Item>
class GroupedItemRenderer : public ItemRenderer<Item>, public GroupedPlace {
protected:
    void onTap() override
    {
        if (itemIndex() >= 0)
            ItemRenderer<Item>::onTap();
    }
};

/// All of a grouped list that does not depend on its types. Its groups lie one after another, each as its header
/// (when there is a header renderer), its items and its footer (when there is a footer renderer); the first, last
/// and only item of a group may have renderers of their own. Use `GroupedList<Item, GroupData>`.
class GroupedListBase : public ListBase {
public:
    /// A renderer of any kind has been given something to show; is about to lose it. Reused ones are announced anew.
    Signal<ItemRendererBase&> rendererAdded;
    Signal<ItemRendererBase&> rendererRemoved;
    /// The `onTriggered` of any renderer.
    Signal<ItemRendererBase&> itemTriggered;
    /// An item has joined a group, or left it, by code.
    Signal<GroupedLocation> itemAdded;
    Signal<GroupedLocation> itemRemoved;

    int groupCount() const { return static_cast<int>(_groupSizes.size()); }
    /// 0 for a group out of range.
    int itemCountIn(int group) const;

    /// The header of the topmost group in view stays at the top of the window until its whole group has gone by.
    /// Off at first; it needs a column.
    bool isStickyHeader() const { return _stickyHeader; }
    void setStickyHeader(bool sticky);

    /// What the list's index stands for; empty for an index out of range.
    GroupedLocation locationOf(int index) const;
    /// -1 for a place out of range; an item of -1 means the group's header, if there are headers.
    int indexOf(GroupedLocation location) const;

    GroupedLocation selectedLocation() const { return locationOf(selectedIndex()); }
    void setSelectedLocation(GroupedLocation location) { setSelectedIndex(indexOf(location)); }
    void scrollToLocation(GroupedLocation location, double seconds = 0)
    {
        scrollToDisplayIndex(indexOf(location), seconds);
    }

protected:
    /// Renderers are recycled only among renderers of one kind.
    enum class Kind { Header, Footer, Item, FirstItem, LastItem, SingleItem };
    static constexpr std::size_t KIND_COUNT = 6;

    GroupedListBase() = default;

    /// Whether the class that holds the factories has one for that kind.
    virtual bool hasFactoryFor(Kind kind) const = 0;
    /// The kinds have changed their factories: rebuilds the places.
    void onFactoriesChanged();

    // For the class that holds the groups to call after it has changed them.
    void onGroupsReplaced(std::vector<int> groupSizes);
    void onGroupItemInserted(GroupedLocation location);
    void onGroupItemRemoved(GroupedLocation location);

    /// Fills in a renderer's place before it is given its data.
    void place(GroupedPlace& renderer, int index) const;

    int rendererKindOf(int index) const override;
    void onRendererAdded(ItemRendererBase& renderer) override { rendererAdded.dispatch(renderer); }
    void onRendererRemoved(ItemRendererBase& renderer) override { rendererRemoved.dispatch(renderer); }
    void onRendererTriggered(ItemRendererBase& renderer) override { itemTriggered.dispatch(renderer); }
    int pinnedIndex(int first, int end) const override;
    void onContentShown(const Rect& visible, int first, int end) override;

private:
    /// The kind whose factory serves, after falling back from the first, last and only items to the rest.
    Kind servingKind(Kind kind) const;
    /// Of an item, not a header or footer.
    Kind kindAt(GroupedLocation location) const;
    bool hasHeaders() const { return hasFactoryFor(Kind::Header); }
    bool hasFooters() const { return hasFactoryFor(Kind::Footer); }
    /// The list's index of the group's first entry, and of the entry after its last.
    int groupStart(int group) const { return _groupStarts[static_cast<std::size_t>(group)]; }
    int groupEnd(int group) const;
    void index();
    /// The renderers of the whole group must be committed again, for their group's size has changed.
    void refreshGroup(int group);

    std::vector<int> _groupSizes;
    std::vector<int> _groupStarts;
    /// For each of the list's indices, its group.
    std::vector<int> _groupOf;
    bool _stickyHeader = false;
};

} // namespace tarrowind
