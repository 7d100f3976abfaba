/*
 * Keeps a list of items and one selected index, and builds a button for each item when next drawn.
 * New items, a new factory or a new initializer discard the buttons, while the index is held apart
 * from them, so a selection made before the build is applied to the tabs as they are made. A tap
 * goes through setSelectedIndex() just as code does, and reports only a real change.
 */
#include "engine/ui/controls/TabBar.h"

namespace tarrowind {

TabBar::TabBar()
{
    updateLayout();
}

void TabBar::setItems(std::vector<TabItem> items, int selectedIndex)
{
    // Reported even if the index stays the same, 0 before and 0 after, because the item behind it
    // may be another; only none to none is silent.
    const bool hadSelection = _selectedIndex >= 0;
    _items = std::move(items);
    discardTabs();
    select(selectedIndex);
    if (hadSelection || _selectedIndex >= 0)
        onSelectionChanged();
}

void TabBar::setSelectedIndex(int index)
{
    const int former = _selectedIndex;
    select(index);
    if (_selectedIndex != former)
        onSelectionChanged();
}

void TabBar::select(int index)
{
    // Checked against _items, not _tabs, which may not be built yet.
    _selectedIndex = index >= 0 && index < std::ssize(_items) ? index : -1;
    for (int i = 0; i < std::ssize(_tabs); ++i)
        _tabs[i]->setSelected(i == _selectedIndex);
}

void TabBar::onSelectionChanged()
{
    changed.dispatch();
}

const TabItem* TabBar::selectedItem() const
{
    return _selectedIndex < 0 ? nullptr : &_items[_selectedIndex];
}

void TabBar::setTabFactory(TabFactory factory)
{
    _tabFactory = std::move(factory);
    discardTabs();
}

void TabBar::setTabInitializer(TabInitializer initializer)
{
    _tabInitializer = std::move(initializer);
    discardTabs();
}

std::shared_ptr<ToggleButton> TabBar::getTabAt(int index)
{
    // Builds the tabs first if they are still due.
    validate();
    return index >= 0 && index < std::ssize(_tabs) ? _tabs[index] : nullptr;
}

void TabBar::setDirection(Direction direction)
{
    _direction = direction;
    updateLayout();
}

void TabBar::setGap(double gap)
{
    _gap = gap;
    updateLayout();
}

void TabBar::setDistributeTabSizes(bool distribute)
{
    _distribute = distribute;
    updateLayout();
}

void TabBar::updateLayout()
{
    if (_direction == Direction::Horizontal) {
        const auto across = _distribute ? VerticalAlign::Justify : VerticalAlign::Top;
        setLayout(HorizontalLayout{.gap = _gap, .verticalAlign = across, .distributeWidths = _distribute});
    } else {
        const auto across = _distribute ? HorizontalAlign::Justify : HorizontalAlign::Left;
        setLayout(VerticalLayout{.gap = _gap, .horizontalAlign = across, .distributeHeights = _distribute});
    }
}

void TabBar::discardTabs()
{
    _tabsAreBuilt = false;
    // The member is emptied before the tabs are removed, so code that runs during the removal
    // finds none of them in it.
    for (const auto& tab : std::exchange(_tabs, {}))
        tab->removeFromParent(true);
    invalidate();
}

void TabBar::buildTabs()
{
    _tabsAreBuilt = true;
    for (int i = 0; _tabsAreBuilt && i < std::ssize(_items); ++i) {
        const auto tab = _tabFactory ? _tabFactory() : make<ToggleButton>();
        _tabs.push_back(tab);
        tab->setName(_items[i].id);
        tab->setLabel(_items[i].label);
        // The tab must not flip itself: a tap on the selected one would deselect it while the
        // index stayed.
        tab->setToggle(false);
        tab->onTriggered.add(*this, [this, i] { setSelectedIndex(i); });
        if (_tabInitializer)
            _tabInitializer(*tab, i);
        addChild(tab);
        tab->setSelected(i == _selectedIndex);
    }
}

void TabBar::draw()
{
    while (!_tabsAreBuilt)
        buildTabs();
    LayoutGroup::draw();
}

} // namespace tarrowind
