/*
 * Acts as the root of the display tree, being its own stage, and keeps the list of objects that
 * hear of each frame. An object that leaves the list is nulled in place, and the gaps are dropped
 * when the next frame begins.
 */
#include "engine/display/Stage.h"

#include <algorithm>

namespace tarrowind {

Stage::Stage(double width, double height) : _size{width, height}
{
    _stage = this;
    _presence = Presence::Present;
}

Stage::~Stage()
{
    _frameListeners.clear();
    setStageOfTree(nullptr);
}

void Stage::setStageSize(double width, double height)
{
    if (_size == Size{width, height})
        return;
    _size = {width, height};
    resized.dispatch();
}

void Stage::advanceTime(double seconds)
{
    std::erase(_frameListeners, nullptr);
    // Those who arrive during this frame wait for the next.
    const std::size_t count = _frameListeners.size();
    // An index outlasts a listener's arrival, which may move the list in memory; an iterator would
    // not.
    for (std::size_t i = 0; i < count && i < _frameListeners.size(); ++i) {
        if (const DisplayObject* object = _frameListeners[i])
            object->_extras->enterFrame->dispatch(seconds);
    }
}

DisplayObject* Stage::hitTest(Point local)
{
    // The area is tested first, so a child that reaches beyond the stage is not hit there.
    if (!admitsTouch(local) || !Rect{0, 0, _size.width, _size.height}.contains(local))
        return nullptr;
    DisplayObject* target = Container::hitTest(local);
    return target ? target : this;
}

void Stage::addFrameListener(DisplayObject& object)
{
    _frameListeners.push_back(&object);
}

void Stage::removeFrameListener(DisplayObject& object)
{
    std::ranges::replace(_frameListeners, &object, nullptr);
}

} // namespace tarrowind
