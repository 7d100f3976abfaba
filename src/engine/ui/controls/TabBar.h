#pragma once

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/controls/ToggleButton.h"

namespace tarrowind {

struct TabItem {
    std::string id;
    std::string label;
};

/// A row or column of toggle buttons of which one is selected:
///
///     tabs->setTabInitializer([](ToggleButton& tab, int index) { tab.setDefaultSkin(...); });
///     tabs->changed.add(*this, [this] { _navigator->showScreen(_tabs->selectedItem()->id); });
///     tabs->setItems({{"coins", "Coins"}, {"stamina", "Stamina"}});
class TabBar : public LayoutGroup {
public:
    using TabFactory = std::function<std::shared_ptr<ToggleButton>()>;
    /// Runs once for each tab, which already has its item's label, and its id as its name.
    using TabInitializer = std::function<void(ToggleButton& tab, int index)>;

    TabBar();

    /// The selection has really changed, by a tap or by code.
    Signal<> changed;

    const std::vector<TabItem>& items() const { return _items; }
    /// Selects one of the new items (-1 for none) and tells so.
    void setItems(std::vector<TabItem> items, int selectedIndex = 0);

    /// -1 for none, which an index out of range also selects.
    int selectedIndex() const { return _selectedIndex; }
    void setSelectedIndex(int index);
    const TabItem* selectedItem() const;

    void setTabFactory(TabFactory factory);
    void setTabInitializer(TabInitializer initializer);
    /// Null for an index out of range.
    std::shared_ptr<ToggleButton> getTabAt(int index);

    /// These three replace the layout; `setLayout()` serves for anything finer.
    void setDirection(Direction direction);
    void setGap(double gap);
    /// Whether the tabs share the bar equally, as they do at first, or keep their own sizes.
    void setDistributeTabSizes(bool distribute);

protected:
    /// Dispatches `changed`.
    virtual void onSelectionChanged();

    void draw() override;

private:
    void updateLayout();
    void discardTabs();
    void buildTabs();
    void select(int index);

    std::vector<TabItem> _items;
    std::vector<std::shared_ptr<ToggleButton>> _tabs;
    TabFactory _tabFactory;
    TabInitializer _tabInitializer;
    int _selectedIndex = -1;
    double _gap = 0;
    Direction _direction = Direction::Horizontal;
    bool _distribute = true;
    bool _tabsAreBuilt = false;
};

} // namespace tarrowind
