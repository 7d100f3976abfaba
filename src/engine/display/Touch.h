#pragma once

#include "base/Event.h"
#include "engine/display/Geometry.h"

#include <memory>
#include <optional>
#include <vector>

namespace tarrowind {

class DisplayObject;

enum class TouchPhase { Hover, Began, Moved, Stationary, Ended };

/// One finger, or the mouse. It stays with the object that it began on.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Hover;
    /// On the stage.
    Point position;
    Point previousPosition;
    /// Seconds on the frame clock.
    double timestamp = 0;
    /// 2 for the second touch of a double tap.
    int tapCount = 0;
    std::shared_ptr<DisplayObject> target;

    Point locationIn(const DisplayObject& space) const;
    Point movementIn(const DisplayObject& space) const;
    /// Whether the target is the object or lies below it.
    bool isTouching(const DisplayObject& object) const;
};

/// Bubbles from each changed touch's target to the stage, carrying all the present touches.
struct TouchEvent : Event {
    static constexpr EventType<TouchEvent> TOUCH{"touch"};

    explicit TouchEvent(std::vector<Touch> touches, bool bubbles = BUBBLES)
        : Event(TOUCH, bubbles), touches(std::move(touches))
    {
    }

    /// The first touch on or below the object with that phase and id, or null.
    const Touch* getTouch(const DisplayObject& object, std::optional<TouchPhase> phase = {},
                          std::optional<int> id = {}) const;
    std::vector<Touch> getTouches(const DisplayObject& object, std::optional<TouchPhase> phase = {}) const;

    std::vector<Touch> touches;
};

/// A turn of the mouse wheel. It bubbles from the object under the pointer.
struct WheelEvent : Event {
    static constexpr EventType<WheelEvent> WHEEL{"wheel"};

    WheelEvent(Point position, double notches) : Event(WHEEL, BUBBLES), position(position), notches(notches) {}

    /// On the stage.
    Point position;
    /// Positive away from the player.
    double notches;
};

} // namespace tarrowind
