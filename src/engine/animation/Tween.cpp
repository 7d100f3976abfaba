/*
 * Carries numbers of a target from start to end values over one or more runs. The constructor
 * turns the display fields into `TweenProperty` items; `advanceTime` then spends the time it is
 * given on starting, applying and finishing runs. Callbacks and setters may dispose the tween or
 * its target, so `isRunning()` is asked again after they were called.
 */
#include "engine/animation/Tween.h"

#include "engine/display/DisplayObject.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tarrowind {

TweenProperty::TweenProperty(double& field, double endValue)
    : TweenProperty([&field] { return field; }, [&field](double value) { field = value; }, endValue)
{
}

TweenProperty::TweenProperty(std::function<double()> get, std::function<void(double)> set, double endValue)
    : get(std::move(get)), set(std::move(set)), endValue(endValue)
{
}

// A negative duration or delay counts as 0. A delay becomes a negative `_time`, so 0 is where the
// first run begins.
Tween::Tween(Object& target, double duration, TweenOptions options)
    : _target(&target), _whileTargetLives(target), _duration(duration > 0 ? duration : 0), _options(std::move(options)),
      _time(_options.delay > 0 ? -_options.delay : 0)
{
    addDisplayProperties(target);
}

void Tween::addDisplayProperties(Object& target)
{
    auto* const view = dynamic_cast<DisplayObject*>(&target);
    const auto add = [&](std::optional<double> endValue, auto getter, auto setter) {
        if (!endValue)
            return;
        if (!view)
            throw std::invalid_argument("Only a display object has a position, size, rotation or alpha to tween");
        _options.properties.emplace_back(*view, getter, setter, *endValue);
    };
    add(_options.x, &DisplayObject::x, &DisplayObject::setX);
    add(_options.y, &DisplayObject::y, &DisplayObject::setY);
    add(_options.width, &DisplayObject::width, &DisplayObject::setWidth);
    add(_options.height, &DisplayObject::height, &DisplayObject::setHeight);
    // An axis of its own wins over `scale`: with `scale` 2 and `scaleX` 3, the ends are 3 across
    // and 2 down.
    add(_options.scaleX ? _options.scaleX : _options.scale, &DisplayObject::scaleX, &DisplayObject::setScaleX);
    add(_options.scaleY ? _options.scaleY : _options.scale, &DisplayObject::scaleY, &DisplayObject::setScaleY);
    add(_options.rotation, &DisplayObject::rotation, &DisplayObject::setRotation);
    add(_options.alpha, &DisplayObject::alpha, &DisplayObject::setAlpha);
}

void Tween::advanceTime(double seconds)
{
    // An infinity would not be used up by endless runs, and a NaN would stay in `_time` for good.
    if (!std::isfinite(seconds))
        return;

    _time += seconds;
    // One long step may pass through several runs. With a duration of 1, a repeat delay of 0.5 and
    // two runs, a step of 2 starts, finishes the first run, keeps 0.5 and applies the second at
    // its half.
    while (isRunning() && _time >= -TIME_TOLERANCE) {
        if (!_hasStarted) {
            start();
        } else if (_time < _duration - TIME_TOLERANCE) {
            // The tolerance lets `_time` be slightly below 0, hence the `max`. A duration of 0
            // does not get here, so nothing is divided by it.
            apply(std::max(_time, 0.0) / _duration);
            return;
        } else {
            finishRun();
            // Endless runs of no length would never use the time up.
            if (_options.repeatCount <= TweenOptions::ENDLESS && _duration + _options.repeatDelay <= 0)
                return;
        }
    }
}

void Tween::start()
{
    _hasStarted = true;
    _options.onStart();
    if (!isRunning())
        return;
    // Read after `onStart`, so that values set by that callback are the ones the tween starts
    // from.
    for (const auto& property : _options.properties)
        _startValues.push_back(property.get());
}

void Tween::apply(double ratio)
{
    // Runs count from 0, so with `reverse` the second one goes back: a ratio of 0.25 is eased as
    // 0.75.
    const bool goesBack = _options.reverse && _finishedRuns % 2 == 1;
    const double progress = ease(_options.easing, goesBack ? 1 - ratio : ratio);
    for (std::size_t i = 0; i < _startValues.size() && isRunning(); ++i) {
        const auto& property = _options.properties[i];
        property.set(progress == 1 ? property.endValue : std::lerp(_startValues[i], property.endValue, progress));
    }
    if (isRunning())
        _options.onUpdate(progress);
}

void Tween::finishRun()
{
    apply(1);
    // Subtracted rather than reset, so that time left over goes to the next run.
    _time -= _duration + _options.repeatDelay;
    // The count is at least 1 here, so `ENDLESS`, being 0, is not met.
    if (++_finishedRuns == _options.repeatCount && isRunning()) {
        _isComplete = true;
        _options.onComplete();
    }
}

} // namespace tarrowind
