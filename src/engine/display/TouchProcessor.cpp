#include "engine/display/TouchProcessor.h"

#include "engine/display/Stage.h"

#include <algorithm>

namespace tarrowind {

namespace {

constexpr double DOUBLE_TAP_SECONDS = 0.3;
constexpr double DOUBLE_TAP_DISTANCE = 25;
constexpr Point FAR_OUTSIDE{-100'000, -100'000};

/// Those that a hovering pointer has left hear of it through an event with no touch on them.
void tellOfLeaving(DisplayObject& left, const Touch& pointer, const std::vector<Touch>& touches)
{
    const TouchEvent event(touches, !Event::BUBBLES);
    for (DisplayObject* each = &left; each && each->parent() && !pointer.isTouching(*each); each = each->parent())
        each->dispatchEvent(event);
}

} // namespace

void TouchProcessor::enqueue(int id, TouchPhase phase, Point position)
{
    // A mouse reports far more often than frames come; only where it hovers last matters.
    if (phase == TouchPhase::Hover && !_queue.empty() && _queue.back().phase == phase && _queue.back().id == id)
        _queue.pop_back();
    _queue.push_back({id, phase, position});
}

void TouchProcessor::advanceTime(double seconds)
{
    _time += seconds;
    while (!_queue.empty()) {
        const Report report = _queue.front();
        _queue.pop_front();
        dispatch(report);
    }
}

void TouchProcessor::cancelTouches()
{
    _queue.clear();
    for (const Touch& touch : _touches) {
        if (touch.phase != TouchPhase::Hover && touch.phase != TouchPhase::Ended)
            enqueue(touch.id, TouchPhase::Ended, FAR_OUTSIDE);
    }
    advanceTime(0);
}

void TouchProcessor::turnWheel(Point position, double notches)
{
    if (const auto target = objectAt(position))
        target->dispatchEvent(WheelEvent(position, notches));
}

/// Each report has an event of its own, in which the other fingers rest: a listener that several
/// fingers' events bubble through sees every press and every release once.
void TouchProcessor::dispatch(const Report& report)
{
    for (Touch& touch : _touches) {
        if (touch.phase != TouchPhase::Hover)
            touch.phase = TouchPhase::Stationary;
    }

    Touch* touch = update(report);
    if (!touch)
        return;

    std::shared_ptr<DisplayObject> left;
    if (report.phase == TouchPhase::Hover || report.phase == TouchPhase::Began)
        left = std::exchange(touch->target, objectAt(report.position));
    // A finger whose object has gone still matters to those who follow it on the stage.
    if (touch->target && touch->target->stage() != &_stage)
        touch->target = shared(_stage);
    const auto target = touch->target;

    const TouchEvent event(_touches);
    std::erase_if(_touches, [](const Touch& each) { return each.phase == TouchPhase::Ended; });

    if (left && left != target)
        tellOfLeaving(*left, {.target = target}, event.touches);
    if (target)
        target->dispatchEvent(event);
}

/// Null for a report of a finger that is not down.
Touch* TouchProcessor::update(const Report& report)
{
    auto touch = std::ranges::find(_touches, report.id, &Touch::id);
    const bool isDown = touch != _touches.end() && touch->phase != TouchPhase::Hover;
    if (!isDown && report.phase != TouchPhase::Hover && report.phase != TouchPhase::Began)
        return nullptr;
    if (touch == _touches.end())
        touch = _touches.insert(touch, {.id = report.id, .position = report.position});

    touch->phase = report.phase;
    touch->previousPosition = std::exchange(touch->position, report.position);
    touch->timestamp = _time;
    if (report.phase == TouchPhase::Began) {
        touch->previousPosition = report.position;
        touch->tapCount = countTaps(report.position);
    }
    return &*touch;
}

int TouchProcessor::countTaps(Point position)
{
    const bool follows = _time - _lastTap.timestamp <= DOUBLE_TAP_SECONDS &&
                         distance(position, _lastTap.position) <= DOUBLE_TAP_DISTANCE;
    _lastTap = {.position = position, .timestamp = _time, .tapCount = follows ? _lastTap.tapCount + 1 : 1};
    return _lastTap.tapCount;
}

std::shared_ptr<DisplayObject> TouchProcessor::objectAt(Point position) const
{
    DisplayObject* object = _stage.hitTest(position);
    return object ? shared(*object) : nullptr;
}

} // namespace tarrowind
