#pragma once

#include "engine/display/Container.h"

namespace tarrowind {

/// The top of the display tree: a logical area that is scaled to the window.
class Stage : public Container {
public:
    Stage(double width, double height);
    ~Stage() override;

    double stageWidth() const { return _size.width; }
    double stageHeight() const { return _size.height; }
    void setStageSize(double width, double height);

    /// Each object, after its own `onArrival()` and before its `Event::ADDED_TO_STAGE`.
    Signal<DisplayObject&> objectArrived;
    /// Each object, after its `Event::REMOVED_FROM_STAGE` and before it is disposed.
    Signal<DisplayObject&> objectDeparted;
    /// Once a frame, after the animations and before drawing: when invalid controls are laid out.
    Signal<> layoutPass;

    /// After the stage's size has changed.
    Signal<> resized;

    /// Fires `enterFrame()` of the objects on the stage.
    void advanceTime(double seconds);

    /// The stage itself takes the touches on empty space.
    DisplayObject* hitTest(Point local) override;

private:
    friend class DisplayObject;

    void addFrameListener(DisplayObject& object);
    void removeFrameListener(DisplayObject& object);

    Size _size;
    /// The staged objects that have a frame signal. One that leaves is nulled, as a frame may be under way.
    std::vector<DisplayObject*> _frameListeners;
};

} // namespace tarrowind
