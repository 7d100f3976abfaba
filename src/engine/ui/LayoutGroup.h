#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Skin.h"
#include "engine/ui/layout/Layout.h"

namespace tarrowind {

/// A control whose children are placed by a layout. Without a size of its own it is as large as they
/// need, and at least as large as its background skin.
///
///     auto row = addChild(make<LayoutGroup>(HorizontalLayout{.gap = 8}));
///
/// A child that is no control cannot tell when its size changes: call `invalidate()` then.
class LayoutGroup : public Control {
public:
    LayoutGroup() = default;
    explicit LayoutGroup(Layout layout) : _layout(std::move(layout)) {}

    const Layout& layout() const { return _layout; }
    void setLayout(Layout layout) { change(_layout, std::move(layout)); }

    /// Stretched behind the children, of which it is not one. It takes touches for the group.
    const std::shared_ptr<DisplayObject>& backgroundSkin() const { return _background.object(); }
    void setBackgroundSkin(std::shared_ptr<DisplayObject> skin);

    /// Cuts off what reaches beyond the group's box.
    void setClipContent(bool clip);

    /// How far the children and the padding reached in the last layout, which may be beyond the box.
    Size contentSize() const { return _contentSize; }

    DisplayObject* hitTest(Point local) override;
    void render(Painter& painter) override;

protected:
    void draw() override;
    void onChildAdded(DisplayObject& child) override;
    void onChildRemoved(DisplayObject& child) override;
    void onChildrenReordered() override;
    void onDispose() override;

private:
    Layout _layout;
    Skin _background;
    Size _contentSize;
    bool _clipContent = false;
};

} // namespace tarrowind
