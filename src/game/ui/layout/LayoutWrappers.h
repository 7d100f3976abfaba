#pragma once

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScreenNavigator.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/controls/TabBar.h"

/// Controls that are made together with their layout data or their layout:
///
///     addChild(make<AnchorLabel>(AnchorLayoutData{.top = 20, .horizontalCenter = 0}, titleFont, "Heroes"));
///     addChild(make<HLayoutGroup>(HorizontalLayout{.gap = 8}));
namespace tarrowind {

/// A `Base` that knows its place in its parent. Further arguments go to the base's constructor.
template <class Base, class Data>
class WithLayoutData : public Base {
public:
    WithLayoutData() = default;

    template <class... Args>
    explicit WithLayoutData(const Data& data, Args&&... args) : Base(std::forward<Args>(args)...)
    {
        setLayoutData(*this, data);
    }

    /// Change it with `setLayoutData()`.
    const LayoutData& layoutData() const { return LayoutData::of(*this); }
};

using AnchorButton = WithLayoutData<Button, AnchorLayoutData>;
using AnchorLabel = WithLayoutData<Label, AnchorLayoutData>;
using AnchorLayoutGroup = WithLayoutData<LayoutGroup, AnchorLayoutData>;
using AnchorScreenNavigator = WithLayoutData<ScreenNavigator, AnchorLayoutData>;
using AnchorTabBar = WithLayoutData<TabBar, AnchorLayoutData>;
using HLayoutLabel = WithLayoutData<Label, HorizontalLayoutData>;
using VLayoutLabel = WithLayoutData<Label, VerticalLayoutData>;

/// A group that starts with a layout of that kind.
template <class Kind>
class WithLayout : public LayoutGroup {
public:
    explicit WithLayout(Kind layout = {}) : LayoutGroup(std::move(layout)) {}
};

using HLayoutGroup = WithLayout<HorizontalLayout>;
using VLayoutGroup = WithLayout<VerticalLayout>;

} // namespace tarrowind
