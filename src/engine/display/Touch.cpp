/*
 * Tells which touches of an event concern an object and where they are in its coordinates. A touch
 * concerns its target and each ancestor of that target, and both lookups of the event rest on this
 * walk up the parents.
 */
#include "engine/display/Touch.h"

#include "engine/display/Container.h"

namespace tarrowind {

Point Touch::locationIn(const DisplayObject& space) const
{
    return space.globalToLocal(position);
}

Point Touch::movementIn(const DisplayObject& space) const
{
    // Both points are converted before subtracting, so the space's offset cancels out while its
    // scale and rotation count.
    return space.globalToLocal(position) - space.globalToLocal(previousPosition);
}

bool Touch::isTouching(const DisplayObject& object) const
{
    for (const DisplayObject* each = target.get(); each; each = each->parent()) {
        if (each == &object)
            return true;
    }
    return false;
}

const Touch* TouchEvent::getTouch(const DisplayObject& object, std::optional<TouchPhase> phase,
                                  std::optional<int> id) const
{
    for (const Touch& touch : touches) {
        if ((!phase || touch.phase == *phase) && (!id || touch.id == *id) && touch.isTouching(object))
            return &touch;
    }
    return nullptr;
}

std::vector<Touch> TouchEvent::getTouches(const DisplayObject& object, std::optional<TouchPhase> phase) const
{
    std::vector<Touch> found;
    for (const Touch& touch : touches) {
        if ((!phase || touch.phase == *phase) && touch.isTouching(object))
            found.push_back(touch);
    }
    return found;
}

} // namespace tarrowind
