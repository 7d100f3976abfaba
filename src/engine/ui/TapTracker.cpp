/*
 * Turns the touch events of one object into taps and a pressed state. `onTouch()` remembers the id
 * of a touch that began on the object and tests its position at each event; `cancel()` lets go of
 * it when it ends, is lost or the object leaves the stage.
 */
#include "engine/ui/TapTracker.h"

#include "engine/display/Stage.h"
#include "engine/display/Touch.h"

namespace tarrowind {

namespace {

bool isHitAt(const DisplayObject& object, Point stagePosition)
{
    const DisplayObject* hit = object.stage() ? object.stage()->hitTest(stagePosition) : nullptr;
    // A hit on a descendant counts as well, so the search climbs from the hit object towards the
    // root.
    while (hit && hit != &object)
        hit = hit->parent();
    return hit != nullptr;
}

} // namespace

TapTracker::TapTracker(DisplayObject& object) : _object(object), _listeners(object)
{
    object.addEventListener(TouchEvent::TOUCH, _listeners, [this](const TouchEvent& event) { onTouch(event); });
    object.addEventListener(Event::REMOVED_FROM_STAGE, _listeners, [this] { cancel(); });
}

void TapTracker::cancel()
{
    _touchId.reset();
    setPressed(false);
}

void TapTracker::onTouch(const TouchEvent& event)
{
    const Touch* touch = _touchId ? event.getTouch(_object, {}, _touchId) : nullptr;
    if (!touch)
        touch = event.getTouch(_object, TouchPhase::Began);
    if (!touch || touch->phase == TouchPhase::Hover) {
        cancel();
        return;
    }

    const bool isOver = isHitAt(_object, touch->position);
    if (touch->phase != TouchPhase::Ended) {
        _touchId = touch->id;
        setPressed(isOver);
        return;
    }

    // Let go first, so that a `tapped` handler finds the object unpressed. A `pressedChanged`
    // handler may have disposed of the object, hence the test below.
    cancel();
    if (isOver && !_object.isDisposed())
        tapped.dispatch();
}

void TapTracker::setPressed(bool pressed)
{
    if (std::exchange(_pressed, pressed) != pressed)
        pressedChanged.dispatch();
}

} // namespace tarrowind
