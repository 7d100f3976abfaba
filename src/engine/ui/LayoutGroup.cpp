/*
 * Sizes a group by its children and its background skin, and paints, clips and hit-tests the two
 * together. draw() lets arrangeChildren() place the children, reports the measured size and then
 * fits the skin to the outcome. As the skin is not a child, the group itself listens for its
 * resizing, validates it before painting and disposes of it.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/render/Painter.h"
#include "engine/ui/layout/ChildArrangement.h"

#include <algorithm>

namespace tarrowind {

void LayoutGroup::setBackgroundSkin(std::shared_ptr<DisplayObject> skin)
{
    // Must precede set(), after which the former skin is out of reach. Setting the same skin again
    // keeps its listener.
    if (auto* former = dynamic_cast<Control*>(backgroundSkin().get()); former && former != skin.get())
        former->resized.remove(*this);
    if (!_background.set(std::move(skin)))
        return;
    // Not being a child, the skin cannot tell of its size in the usual way.
    if (auto* control = dynamic_cast<Control*>(backgroundSkin().get()))
        control->resized.add(*this, [this] { onChildLayoutChanged(); });
    invalidate();
}

void LayoutGroup::setClipContent(bool clip)
{
    // Switching on is left to draw(), which knows the new size; draw() does not remove a clip, so
    // switching off does it here.
    if (change(_clipContent, clip) && !clip)
        setClipRect(std::nullopt);
}

void LayoutGroup::draw()
{
    beginArranging();

    const Size skin = _background.naturalSize();
    // The skin's size is cut to the maximum and then raised to the minimum: a skin 200 wide with
    // limits 50 and 150 asks for 150.
    const Size least{std::max(minSize().width, std::min(skin.width, maxSize().width)),
                     std::max(minSize().height, std::min(skin.height, maxSize().height))};
    const LayoutResult result = arrangeChildren(*this, _layout, {fixedSize(), least, maxSize()});
    _contentSize = result.extent;
    setMeasuredSize(std::max(result.preferred.width, skin.width), std::max(result.preferred.height, skin.height));

    // Only after setMeasuredSize(), which may change the bounds that the skin and the clip follow.
    _background.fit(localBounds());
    if (_clipContent)
        setClipRect(localBounds());

    endArranging();
}

void LayoutGroup::onChildAdded(DisplayObject&)
{
    invalidate();
}

void LayoutGroup::onChildRemoved(DisplayObject& child)
{
    Control::onChildRemoved(child);
    invalidate();
}

void LayoutGroup::onChildrenReordered()
{
    const bool orderMatters =
        !std::holds_alternative<NoLayout>(_layout) && !std::holds_alternative<AnchorLayout>(_layout);
    if (orderMatters)
        invalidate();
}

DisplayObject* LayoutGroup::hitTest(Point local)
{
    if (DisplayObject* target = Control::hitTest(local))
        return target;
    // Reached when no child was hit, so the skin does not take touches from the children.
    const bool isOnSkin = _background && backgroundSkin()->touchable() && localBounds().contains(local);
    return isOnSkin && isEnabled() && admitsTouch(local) ? this : nullptr;
}

void LayoutGroup::render(Painter& painter)
{
    if (_background) {
        // Off the stage, it is in no layout pass.
        if (auto* control = dynamic_cast<Control*>(backgroundSkin().get()))
            control->validate();
        painter.drawObject(*backgroundSkin());
    }
    Control::render(painter);
}

void LayoutGroup::onDispose()
{
    _background.dispose();
    Control::onDispose();
}

} // namespace tarrowind
