#pragma once

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/TapTracker.h"

#include <optional>

namespace tarrowind {

class ListBase;

/// What every item renderer has, whatever its item. Derive from `ItemRenderer<Item>`.
class ItemRendererBase : public LayoutGroup {
public:
    ItemRendererBase();

    /// For the renderer to dispatch as it sees fit; its list passes it on as `itemTriggered`.
    Signal<> onTriggered;

    /// The list and the item's place in it; null and -1 while the renderer shows none of a list's items.
    ListBase* owner() const { return _owner; }
    int index() const { return _index; }

    bool isSelected() const { return _selected; }
    /// In a list, this asks the list, which may refuse.
    void setSelected(bool selected);

protected:
    /// In the layout pass, after a new item was given. Renderers are reused: redraw everything.
    virtual void commitData() {}
    /// Around every layout.
    virtual void preLayout() {}
    virtual void postLayout() {}
    /// A tap anywhere in the renderer's box. By default it selects, or toggles where several may be selected.
    virtual void onTap();
    virtual void onSelectedChanged() {}

    void invalidateData();
    void draw() override;

private:
    friend class ListBase;

    void showSelected(bool selected);

    TapTracker _taps{*this};
    ListBase* _owner = nullptr;
    int _index = -1;
    bool _selected = false;
    bool _hasNewData = false;
};

/// Base of the views that show one item of a `List<Item>`:
///
///     class CardTile : public ItemRenderer<Card> {
///         void initialize() override { _name = addChild(make<Label>(font)); }
///         void commitData() override { _name->setText(data().name); }
///     };
template <class Item>
class ItemRenderer : public ItemRendererBase {
public:
    /// There always is an item in `commitData()`. `data()` throws without one.
    bool hasData() const { return _data.has_value(); }
    const Item& data() const { return _data.value(); }

    void setData(Item item)
    {
        _data.emplace(std::move(item));
        invalidateData();
    }

private:
    std::optional<Item> _data;
};

} // namespace tarrowind
