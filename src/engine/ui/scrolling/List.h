#pragma once

#include "engine/ui/scrolling/ListBase.h"

#include <algorithm>

namespace tarrowind {

/// A scrolling list of items, each drawn by an `ItemRenderer<Item>` that holds a copy of it:
///
///     _cards = addChild(make<List<Card>>());
///     _cards->setItemRendererType<CardTile>();
///     _cards->setLayout(TiledRowsLayout{.gap = 8});
///     _cards->changed.add(*this, [this] { showCard(_cards->selectedItem()); });
///     _cards->setItems(cards);
template <class Item>
class List : public ListBase {
public:
    using Renderer = ItemRenderer<Item>;
    using RendererFactory = std::function<std::shared_ptr<Renderer>()>;

    /// A renderer has been given an item; is about to lose it. A reused renderer is announced each time.
    Signal<Renderer&> rendererAdded;
    Signal<Renderer&> rendererRemoved;
    /// The `onTriggered` of any renderer.
    Signal<Renderer&> itemTriggered;

    template <class R>
    void setItemRendererType()
    {
        setItemRendererFactory([] { return make<R>(); });
    }

    void setItemRendererFactory(RendererFactory factory)
    {
        _factory = std::move(factory);
        discardRenderers();
    }

    const std::vector<Item>& items() const { return _items; }
    const Item& itemAt(int index) const { return _items.at(static_cast<std::size_t>(index)); }

    /// Clears the selection, and scrolls a list that has been shown back to its start.
    void setItems(std::vector<Item> items)
    {
        _items = std::move(items);
        onItemsReplaced(static_cast<int>(_items.size()));
    }

    /// These keep the scroll position and the other items' selection.
    void addItem(Item item)
    {
        _items.push_back(std::move(item));
        onItemInserted(itemCount());
    }

    void addItemAt(int index, Item item)
    {
        index = std::clamp(index, 0, itemCount());
        _items.insert(_items.begin() + index, std::move(item));
        onItemInserted(index);
    }

    void setItemAt(int index, Item item)
    {
        _items.at(static_cast<std::size_t>(index)) = std::move(item);
        updateItemAt(index);
    }

    void removeItemAt(int index)
    {
        if (index < 0 || index >= itemCount())
            return;
        _items.erase(_items.begin() + index);
        onItemRemoved(index);
    }

    /// Null without a selection. Good until the items change.
    const Item* selectedItem() const { return selectedIndex() < 0 ? nullptr : &itemAt(selectedIndex()); }

    std::vector<Item> selectedItems() const
    {
        std::vector<Item> selected;
        for (const int index : selectedIndices())
            selected.push_back(itemAt(index));
        return selected;
    }

    /// The renderers of class `R` for the items that were in view in the last layout, in the items' order.
    template <class R = Renderer>
    std::vector<std::shared_ptr<R>> renderers() const
    {
        return activeRenderersOf<R>();
    }

    /// Null for an item out of view.
    template <class R = Renderer>
    std::shared_ptr<R> rendererAt(int index) const
    {
        for (const auto& renderer : activeRenderers()) {
            if (renderer->index() == index)
                return std::dynamic_pointer_cast<R>(renderer);
        }
        return nullptr;
    }

    const std::type_info& styleClass() const override
    {
        return typeid(*this) == typeid(List) ? typeid(ListBase) : typeid(*this);
    }

protected:
    std::shared_ptr<ItemRendererBase> createRenderer(int) override { return _factory ? _factory() : nullptr; }
    void giveItem(ItemRendererBase& renderer, int index) override { typed(renderer).setData(itemAt(index)); }
    void onRendererAdded(ItemRendererBase& renderer) override { rendererAdded.dispatch(typed(renderer)); }
    void onRendererRemoved(ItemRendererBase& renderer) override { rendererRemoved.dispatch(typed(renderer)); }
    void onRendererTriggered(ItemRendererBase& renderer) override { itemTriggered.dispatch(typed(renderer)); }

private:
    static Renderer& typed(ItemRendererBase& renderer) { return static_cast<Renderer&>(renderer); }

    std::vector<Item> _items;
    RendererFactory _factory;
};

} // namespace tarrowind
