/*
 * Works out a control's size from its explicit, assigned, measured and limiting sizes, and gathers
 * its changes into draws. A changed property marks the control invalid and queues it; validate()
 * later runs draw(), which reports the content's size through setMeasuredSize(). A new size is
 * passed to the parent first and then to the listeners of `resized`. In explicit and assigned
 * sizes NaN stands for "not set". The flags _validating and _arranging keep a layout from setting
 * itself off again.
 */
#include "engine/ui/Control.h"

#include "engine/ui/LayoutQueue.h"
#include "engine/ui/Theme.h"

#include <algorithm>
#include <cmath>

namespace tarrowind {

namespace {

/// A control that still invalidates itself after so many draws is left to the next pass.
constexpr int MOST_DRAWS_AT_ONCE = 8;

/// Keeps a flag raised for a block, however that ends.
class RaisedFlag {
public:
    explicit RaisedFlag(bool& flag) : _flag(flag) { _flag = true; }
    RaisedFlag(const RaisedFlag&) = delete;
    // Lowers the flag rather than restoring its former value, so blocks that raise the same flag
    // must not nest.
    ~RaisedFlag() { _flag = false; }

private:
    bool& _flag;
};

} // namespace

Control::Control() = default;
Control::~Control() = default;

double Control::width() const
{
    // A mirrored control has a negative scale but still a positive width: 80 at scale -0.5 gives
    // 40.
    return _actualSize.width * std::abs(scaleX());
}

double Control::height() const
{
    return _actualSize.height * std::abs(scaleY());
}

void Control::setWidth(double width)
{
    setSizeRule(_explicitSize.width, width);
}

void Control::setHeight(double height)
{
    setSizeRule(_explicitSize.height, height);
}

void Control::setMinWidth(double width)
{
    setSizeRule(_minSize.width, width);
}

void Control::setMinHeight(double height)
{
    setSizeRule(_minSize.height, height);
}

void Control::setMaxWidth(double width)
{
    setSizeRule(_maxSize.width, width);
}

void Control::setMaxHeight(double height)
{
    setSizeRule(_maxSize.height, height);
}

void Control::assignLength(Direction direction, double length)
{
    setSizeRule(along(direction, _assignedSize), length);
}

void Control::assignSize(Size size)
{
    // One dimension after the other, so `resized` may be sent twice, the first time with only the
    // width changed.
    for (const Direction direction : BOTH_DIRECTIONS)
        assignLength(direction, along(direction, size));
}

void Control::setSizeRule(double& field, double value)
{
    // Taken before the field changes, since the field may feed into it.
    const Size formerPreferredSize = preferredSize();
    if (change(field, value))
        updateActualSize(formerPreferredSize);
}

void Control::setMeasuredSize(double width, double height)
{
    const Size formerPreferredSize = preferredSize();
    _measuredSize = {std::isnan(width) ? 0 : width, std::isnan(height) ? 0 : height};
    updateActualSize(formerPreferredSize);
}

double Control::limited(Direction direction, double length) const
{
    // The minimum is applied last and wins a conflict: with a minimum of 50 and a maximum of 30, a
    // length of 40 gives 50.
    return std::max(along(direction, _minSize), std::min(length, along(direction, _maxSize)));
}

Size Control::preferredSize() const
{
    Size size = _explicitSize;
    for (const Direction direction : BOTH_DIRECTIONS) {
        if (std::isnan(along(direction, size)))
            along(direction, size) = limited(direction, along(direction, _measuredSize));
    }
    return size;
}

Size Control::fixedSize() const
{
    Size size = _explicitSize;
    for (const Direction direction : BOTH_DIRECTIONS) {
        // An assigned length replaces the explicit one, but within the limits: explicit 100,
        // assigned 200 and maximum 150 give 150. The explicit length itself is not limited.
        if (const double assigned = along(direction, _assignedSize); !std::isnan(assigned))
            along(direction, size) = limited(direction, assigned);
    }
    return size;
}

void Control::updateActualSize(Size formerPreferredSize)
{
    const Size preferred = preferredSize();
    const Size fixed = fixedSize();
    const Size size{std::isnan(fixed.width) ? preferred.width : fixed.width,
                    std::isnan(fixed.height) ? preferred.height : fixed.height};

    // The size is stored before anyone is told, so parent and listeners read the new one. The
    // parent also hears of a changed wish alone: assigned 100, a control whose measured width goes
    // from 80 to 120 stays at 100, but its parent may now divide the room differently.
    const bool isResized = std::exchange(_actualSize, size) != size;
    if (isResized || preferred != formerPreferredSize)
        notifyParentOf(*this);
    if (isResized)
        resized.dispatch();
}

void Control::notifyParentOf(const DisplayObject& object)
{
    if (auto* parent = dynamic_cast<Control*>(object.parent()))
        parent->onChildLayoutChanged();
}

void Control::onChildLayoutChanged()
{
    if (!_arranging)
        invalidate();
}

void Control::setEnabled(bool enabled)
{
    change(_enabled, enabled);
}

void Control::addStyleName(std::string name)
{
    if (!hasStyleName(name))
        _styleNames.push_back(std::move(name));
}

bool Control::hasStyleName(std::string_view name) const
{
    return std::ranges::find(_styleNames, name) != _styleNames.end();
}

bool Control::change(double& field, double value)
{
    // With a plain ==, NaN would differ from itself, and clearing a size that was not set would
    // ask for a layout.
    if (sameNumber(field, value))
        return false;
    field = value;
    invalidate();
    return true;
}

void Control::invalidate()
{
    // Raised off the stage too, where the queue takes nothing; onArrival() then queues the
    // control.
    _invalid = true;
    LayoutQueue::instance().add(*this);
}

void Control::validate()
{
    if (_validating || isDisposed())
        return;
    initializeOnce();

    const RaisedFlag validating(_validating);
    bool drew = false;
    for (int draws = 0; _invalid && !isDisposed() && draws < MOST_DRAWS_AT_ONCE; ++draws) {
        const RaisedFlag arranging(_arranging);
        // Cleared before draw(), so that an invalidation made while drawing is seen by the loop
        // and leads to another draw.
        _invalid = false;
        ++LayoutQueue::instance()._drawCount;
        draw();
        drew = true;
    }
    if (drew && laidOut.numListeners() > 0)
        LayoutQueue::instance().awaitEndOfPass(*this);
}

void Control::beginArranging()
{
    _invalid = false;
    _arranging = true;
}

void Control::initializeOnce()
{
    // The flag is set before initialize() runs, so a validate() from inside it does not start it
    // again.
    if (std::exchange(_initialized, true))
        return;
    initialize();
    // It may have validated itself while half built.
    invalidate();
}

void Control::onArrival()
{
    initializeOnce();
    if (!isDisposed() && !std::exchange(_themed, true))
        Theme::applyTo(*this);
    // A control validated off the stage may be up to date already, but it still has to pass
    // through the queue for `creationComplete`.
    if (_invalid || !_created)
        LayoutQueue::instance().add(*this);
}

void Control::onChildRemoved(DisplayObject& child)
{
    // The size assigned here belonged to this parent's layout; without it the child returns to its
    // explicit or measured size.
    if (auto* control = dynamic_cast<Control*>(&child))
        control->assignSize({NaN, NaN});
}

void Control::onDispose()
{
    disposing.dispatch();
    Container::onDispose();
}

Rect Control::boundsIn(const DisplayObject* space) const
{
    return transformTo(space).apply(localBounds());
}

DisplayObject* Control::hitTest(Point local)
{
    if (!_enabled)
        return nullptr;
    // Children come before the control's own box.
    if (DisplayObject* target = Container::hitTest(local))
        return target;
    return _catchesTouches && admitsTouch(local) && localBounds().contains(local) ? this : nullptr;
}

} // namespace tarrowind
