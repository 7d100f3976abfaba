#pragma once

#include "engine/ui/scrolling/GroupedListBase.h"

namespace tarrowind {

/// A scrolling list of groups of items. Each group's `data` is shown by its header and footer renderers, each item by
/// an item renderer; all of them are `GroupedItemRenderer`s and are reused as in `List`:
///
///     _ranks = addChild(make<GroupedList<Player, Band>>());
///     _ranks->setHeaderRendererType<BandHeader>();
///     _ranks->setItemRendererType<PlayerRow>();
///     _ranks->setFirstItemRendererType<TopPlayerRow>();
///     _ranks->setStickyHeader(true);
///     _ranks->setGroups(bands);
template <class Item, class GroupData>
class GroupedList : public GroupedListBase {
public:
    struct Group {
        GroupData data;
        std::vector<Item> items;
    };

    using ItemRendererType = GroupedItemRenderer<Item>;
    using GroupRendererType = GroupedItemRenderer<GroupData>;

    /// The middle items, and any of the others whose own kind has no renderer.
    template <class R>
    void setItemRendererType()
    {
        setFactory<R, Item>(Kind::Item);
    }
    /// Of a group with two or more items.
    template <class R>
    void setFirstItemRendererType()
    {
        setFactory<R, Item>(Kind::FirstItem);
    }
    template <class R>
    void setLastItemRendererType()
    {
        setFactory<R, Item>(Kind::LastItem);
    }
    /// Of a group with one item.
    template <class R>
    void setSingleItemRendererType()
    {
        setFactory<R, Item>(Kind::SingleItem);
    }
    /// Without one, groups have no header; likewise footers.
    template <class R>
    void setHeaderRendererType()
    {
        setFactory<R, GroupData>(Kind::Header);
    }
    template <class R>
    void setFooterRendererType()
    {
        setFactory<R, GroupData>(Kind::Footer);
    }

    const std::vector<Group>& groups() const { return _groups; }
    const Item& itemAt(GroupedLocation location) const { return groupAt(location.group).items.at(at(location.item)); }

    /// Clears the selection, and scrolls a list that has been shown back to its start.
    void setGroups(std::vector<Group> groups)
    {
        _groups = std::move(groups);
        std::vector<int> sizes;
        for (const Group& group : _groups)
            sizes.push_back(static_cast<int>(group.items.size()));
        onGroupsReplaced(std::move(sizes));
    }

    /// These keep the scroll position and the other items' selection. A place out of range changes nothing.
    void addItemAt(GroupedLocation location, Item item)
    {
        if (location.group < 0 || location.group >= groupCount() || location.item < 0 ||
            location.item > itemCountIn(location.group))
            return;
        auto& items = _groups[at(location.group)].items;
        items.insert(items.begin() + location.item, std::move(item));
        onGroupItemInserted(location);
    }

    void addItem(int group, Item item) { addItemAt({group, itemCountIn(group)}, std::move(item)); }

    void removeItemAt(GroupedLocation location)
    {
        if (indexOf(location) < 0 || location.item < 0)
            return;
        auto& items = _groups[at(location.group)].items;
        items.erase(items.begin() + location.item);
        onGroupItemRemoved(location);
    }

    void setItemAt(GroupedLocation location, Item item)
    {
        if (indexOf(location) < 0 || location.item < 0)
            return;
        _groups[at(location.group)].items[at(location.item)] = std::move(item);
        updateItemAt(indexOf(location));
    }

    /// Null without a selection. Good until the items change.
    const Item* selectedItem() const
    {
        const GroupedLocation selected = selectedLocation();
        return selected.item < 0 ? nullptr : &itemAt(selected);
    }

    /// The renderers of class `R`, headers and footers among them, that were in view in the last layout, in order.
    template <class R>
    std::vector<std::shared_ptr<R>> renderers() const
    {
        return activeRenderersOf<R>();
    }

    /// Null for a place out of view.
    template <class R>
    std::shared_ptr<R> rendererAt(GroupedLocation location) const
    {
        const int index = indexOf(location);
        return index < 0 ? nullptr : std::dynamic_pointer_cast<R>(activeRenderer(index));
    }

    const std::type_info& styleClass() const override
    {
        return typeid(*this) == typeid(GroupedList) ? typeid(ListBase) : typeid(*this);
    }

protected:
    bool hasFactoryFor(Kind kind) const override { return static_cast<bool>(_factories[slot(kind)]); }

    std::shared_ptr<ItemRendererBase> createRenderer(int kind) override
    {
        const auto& factory = _factories[static_cast<std::size_t>(kind)];
        return factory ? factory() : nullptr;
    }

    void giveItem(ItemRendererBase& renderer, int index) override
    {
        const GroupedLocation location = locationOf(index);
        if (location.item < 0) {
            auto& groupRenderer = static_cast<GroupRendererType&>(renderer);
            place(groupRenderer, index);
            groupRenderer.setData(groupAt(location.group).data);
        } else {
            auto& itemRenderer = static_cast<ItemRendererType&>(renderer);
            place(itemRenderer, index);
            itemRenderer.setData(itemAt(location));
        }
    }

private:
    using Factory = std::function<std::shared_ptr<ItemRendererBase>()>;

    static std::size_t slot(Kind kind) { return static_cast<std::size_t>(kind); }
    static std::size_t at(int index) { return static_cast<std::size_t>(index); }
    const Group& groupAt(int group) const { return _groups.at(at(group)); }

    template <class R, class Shown>
    void setFactory(Kind kind)
    {
        static_assert(std::is_base_of_v<GroupedItemRenderer<Shown>, R>, "The renderer must show this kind's data");
        _factories[slot(kind)] = [] { return make<R>(); };
        onFactoriesChanged();
    }

    std::vector<Group> _groups;
    std::array<Factory, KIND_COUNT> _factories;
};

} // namespace tarrowind
