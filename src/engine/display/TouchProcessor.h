#pragma once

#include "engine/display/Touch.h"

#include <deque>

namespace tarrowind {

class Stage;

/// Turns raw finger and mouse reports into the stage's touch events. Reports wait for the next frame;
/// a test calls `enqueue()` and then `advanceTime(0)`.
class TouchProcessor {
public:
    explicit TouchProcessor(Stage& stage) : _stage(stage) {}

    /// `position` is on the stage.
    void enqueue(int id, TouchPhase phase, Point position);
    /// Dispatches what is waiting.
    void advanceTime(double seconds);
    /// Ends every touch far outside the stage, so that none counts as a tap.
    void cancelTouches();
    /// Dispatches a `WheelEvent` at once.
    void turnWheel(Point position, double notches);

private:
    struct Report {
        int id;
        TouchPhase phase;
        Point position;
    };

    void dispatch(const Report& report);
    Touch* update(const Report& report);
    int countTaps(Point position);
    std::shared_ptr<DisplayObject> objectAt(Point position) const;

    Stage& _stage;
    std::deque<Report> _queue;
    std::vector<Touch> _touches;
    Touch _lastTap;
    double _time = 0;
};

} // namespace tarrowind
