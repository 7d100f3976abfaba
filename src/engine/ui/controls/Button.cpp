/*
 * Makes a button out of a skin, an icon and a label, and triggers it when the tap tracker reports
 * a tap. Changes mostly just invalidate it; `draw()` then picks the parts for the current state,
 * measures them, sets the size and places them, in that order, as each step needs the results
 * before it. Rows and columns share their code, which runs once per direction and asks
 * `isIconBeside()` whether the parts follow each other there or lie centred on one another.
 */
#include "engine/ui/controls/Button.h"

#include "engine/ui/layout/Placement.h"

#include <algorithm>
#include <cmath>

namespace tarrowind {

namespace {

Rect boxAround(Point center, Size size)
{
    return {center.x - size.width / 2, center.y - size.height / 2, size.width, size.height};
}

} // namespace

Button::Button()
{
    _taps.tapped.add(*this, [this] { trigger(); });
    _taps.pressedChanged.add(*this, [this] {
        invalidate();
        pressedChanged.dispatch();
    });
}

void Button::trigger()
{
    onTriggered.dispatch();
}

void Button::setEnabled(bool enabled)
{
    Control::setEnabled(enabled);
    // A finger that is already down must not trigger the button when it lifts.
    if (!enabled)
        _taps.cancel();
}

DisplayObject* Button::hitTest(Point local)
{
    // A button of 20 by 60 with a minimum of 44 by 44 takes touches in 44 by 60 around its centre,
    // so 12 beyond its left and right edges.
    const Size touchSize{std::max(actualWidth(), _minTouchSize.width), std::max(actualHeight(), _minTouchSize.height)};
    const bool isInside = boxAround(localBounds().center(), touchSize).contains(local);
    // The button answers for its children, so the label and the icon are not hit themselves.
    return isInside && isEnabled() && admitsTouch(local) ? this : nullptr;
}

void Button::setSkin(Skin& slot, std::shared_ptr<DisplayObject> skin)
{
    if (slot.set(std::move(skin)))
        invalidate();
}

void Button::setFactory(TextRendererFactory& slot, TextRendererFactory factory)
{
    slot = std::move(factory);
    // The slot keeps its address when its content is replaced, so `updateLabel()` could not tell
    // the factories apart. Clearing the pointer makes it build a new renderer.
    _usedFactory = nullptr;
    invalidate();
}

Skin& Button::currentSkin()
{
    if (!isEnabled() && _disabledSkin)
        return _disabledSkin;
    return isDown() && _downSkin ? _downSkin : _defaultSkin;
}

const TextRendererFactory& Button::currentLabelFactory() const
{
    // A reference to the member itself, as `updateLabel()` compares its address with the one used
    // last.
    return !isEnabled() && _disabledLabelFactory ? _disabledLabelFactory : _labelFactory;
}

void Button::draw()
{
    Skin& skin = currentSkin();
    show(_shownSkin, skin.object(), 0);
    show(_shownIcon, currentIcon(), _shownSkin ? 1 : 0);
    updateLabel();

    // Measured by the default skin if there is one, so that the button does not change its size
    // along with its state.
    const Size skinSize = (_defaultSkin ? _defaultSkin : skin).naturalSize();
    const Size icon = _shownIcon ? boxSizeOf(*_shownIcon) : Size{};
    const Size label = measureLabel(icon);
    const Size content = joinedSize(icon, label);
    setMeasuredSize(std::max(skinSize.width, content.width + _padding.total().width),
                    std::max(skinSize.height, content.height + _padding.total().height));

    // Only the skin shrinks, around the centre; the measured size and the content stay. At a scale
    // of 0.9, a button of 100 by 40 gets a skin of 90 by 36, inset by 5 and 2.
    const double scale = isDown() ? _scaleWhenDown : 1;
    skin.fit(boxAround(localBounds().center(), {actualWidth() * scale, actualHeight() * scale}));
    placeContent(icon, label);
}

void Button::show(std::shared_ptr<DisplayObject>& shown, std::shared_ptr<DisplayObject> wanted, int index)
{
    // Detached but not disposed, as a later state may show it again.
    if (shown && shown != wanted)
        removeChild(*shown);
    shown = std::move(wanted);
    if (shown && shown->parent() != this)
        addChildAt(shown, std::min(index, numChildren()));
}

void Button::updateLabel()
{
    const TextRendererFactory& factory = currentLabelFactory();
    // An empty label needs no renderer, and one from another factory may look different, so either
    // way the old one is disposed.
    if (_labelRenderer && (_label.empty() || _usedFactory != &factory))
        std::exchange(_labelRenderer, nullptr)->removeFromParent(true);
    if (_label.empty())
        return;

    if (!_labelRenderer) {
        _labelRenderer = addChild(factory ? factory() : make<TextRenderer>());
        _usedFactory = &factory;
    }
    _labelRenderer->setText(_label);
    if (_labelFilter || _labelRenderer->filter())
        _labelRenderer->setFilter(_labelFilter);
}

/// Whether the icon and the label follow each other in that direction.
bool Button::isIconBeside(Direction direction) const
{
    if (!_shownIcon || !_labelRenderer || _iconPosition == IconPosition::Manual)
        return false;
    const bool isInRow = _iconPosition == IconPosition::Left || _iconPosition == IconPosition::Right;
    // With the icon on the left, true for the horizontal direction and false for the vertical one.
    return isInRow == (direction == Direction::Horizontal);
}

Size Button::measureLabel(Size icon)
{
    if (!_labelRenderer)
        return {};

    double width = _labelRenderer->unwrappedSize().width;
    if (_wordWrap) {
        // A width that is not set is NaN, and the maximum takes its place. With a fixed width of
        // 200, a padding of 20 in total, an icon of 30 and a gap of 10, the label may take 140.
        const double outer = std::isnan(fixedSize().width) ? maxSize().width : fixedSize().width;
        const double taken = _padding.total().width + (isIconBeside(Direction::Horizontal) ? icon.width + _gap : 0);
        width = std::min(width, std::max(0.0, outer - taken));
    }
    return {width, _labelRenderer->fitToWidth(width, _wordWrap)};
}

Size Button::joinedSize(Size icon, Size label) const
{
    // An icon that is placed by hand adds nothing to the size of the content.
    if (_iconPosition == IconPosition::Manual)
        return label;

    Size joined;
    for (const Direction direction : BOTH_DIRECTIONS) {
        const double first = along(direction, icon);
        const double second = along(direction, label);
        // An icon of 20 by 20 to the left of a label of 60 by 18, with a gap of 5, gives 85 by 20.
        along(direction, joined) = isIconBeside(direction) ? first + _gap + second : std::max(first, second);
    }
    return joined;
}

void Button::placeContent(Size icon, Size label)
{
    const Rect room = _padding.inside(actualSize());
    const Size joined = joinedSize(icon, label);
    const Point origin{room.x + (room.width - joined.width) * leadingShare(_horizontalAlign),
                       room.y + (room.height - joined.height) * leadingShare(_verticalAlign)};
    const bool isIconFirst = _iconPosition == IconPosition::Left || _iconPosition == IconPosition::Top;

    const auto cornerOf = [&](Size part, bool isFirst) {
        Point corner = origin;
        for (const Direction direction : BOTH_DIRECTIONS) {
            // The share of the spare room that goes before the part. In a joined size of 85 by 20,
            // the icon of 20 by 20 stays at 0, while the label of 60 by 18 moves by 25, past icon
            // and gap, and down by 1.
            const double share = isIconBeside(direction) ? (isFirst ? 0 : 1) : 0.5;
            along(direction, corner) += (along(direction, joined) - along(direction, part)) * share;
        }
        return corner;
    };

    if (_labelRenderer)
        _labelRenderer->setPosition(cornerOf(label, !isIconFirst) + _labelOffset);
    // In manual mode the icon starts from the button's own corner, regardless of padding and
    // alignment, and the offset alone places it.
    if (_shownIcon)
        moveBox(*_shownIcon,
                (_iconPosition == IconPosition::Manual ? Point{} : cornerOf(icon, isIconFirst)) + _iconOffset);
}

void Button::onDispose()
{
    // Skins for other states are not children at the moment, so they are disposed through their
    // slots.
    for (Skin* skin : {&_defaultSkin, &_downSkin, &_disabledSkin})
        skin->dispose();
    if (_defaultIcon)
        _defaultIcon->dispose();
    Control::onDispose();
}

} // namespace tarrowind
