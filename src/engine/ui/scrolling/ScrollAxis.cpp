#include "engine/ui/scrolling/ScrollAxis.h"

#include "base/Numbers.h"

#include <algorithm>
#include <cmath>

namespace tarrowind {

namespace {

/// Content that overhangs by less is taken to fit.
constexpr double SCROLL_TOLERANCE = 0.5;
/// How much of the finger's way the content follows beyond an edge.
constexpr double ELASTICITY = 0.33;
constexpr double SETTLE_SECONDS = 0.3;

/// In points a second. A slower finger only drags.
constexpr double SLOWEST_THROW = 100;
/// A finger that rested so long before it lifted throws nothing.
constexpr double THROW_MEMORY_SECONDS = 0.1;
/// A glide eases out cubically, so it starts at three times its mean speed.
constexpr double GLIDE_POWER = 3;
constexpr double THROW_SECONDS = 1.2;
/// The weight of the latest movement in the velocity.
constexpr double VELOCITY_SMOOTHING = 0.6;

} // namespace

bool ScrollAxis::isMovable() const
{
    return policy == ScrollPolicy::On || (policy == ScrollPolicy::Auto && _maximum > 0);
}

double ScrollAxis::clamped(double position) const
{
    return position > 0 ? std::min(position, _maximum) : 0;
}

double ScrollAxis::actualPageLength() const
{
    return std::max(1.0, pageLength.value_or(_viewLength));
}

int ScrollAxis::pageCount() const
{
    return toInt(std::ceil((_maximum - SCROLL_TOLERANCE) / actualPageLength())) + 1;
}

int ScrollAxis::pageIndex() const
{
    return pageAt(_glide ? _glide->to : _position);
}

double ScrollAxis::positionOfPage(int index) const
{
    return clamped(index * actualPageLength());
}

/// The nearest. The last page may be closer to the one before it than a page's length.
int ScrollAxis::pageAt(double position) const
{
    position = clamped(position);
    const int before = toInt(position / actualPageLength());
    const bool isNextNearer = positionOfPage(before + 1) - position < position - positionOfPage(before);
    return std::min(isNextNearer ? before + 1 : before, pageCount() - 1);
}

void ScrollAxis::setRange(double viewLength, double contentLength)
{
    const double overhang = contentLength - viewLength;
    const double maximum = overhang > SCROLL_TOLERANCE ? overhang : 0;
    _viewLength = viewLength;
    if (std::exchange(_maximum, maximum) == maximum)
        return;

    if (_glide)
        _glide->to = clamped(_glide->to);
    else if (!_drag)
        _position = clamped(_position);
}

void ScrollAxis::moveTo(double position, double seconds)
{
    stop();
    position = clamped(position);
    if (seconds > 0 && position != _position)
        _glide = Glide{_position, position, seconds};
    else
        _position = position;
}

void ScrollAxis::beginDrag(double finger, double time)
{
    _glide.reset();
    _drag = Drag{finger, _position, pageAt(_position), finger, time};
}

void ScrollAxis::drag(double finger, double time)
{
    if (!_drag)
        return;

    const double wanted = _drag->startPosition + _drag->startFinger - finger;
    _position = clamped(wanted) + (isElastic ? (wanted - clamped(wanted)) * ELASTICITY : 0);

    // Several reports may fall into one frame; together they make the next sample.
    if (time > _drag->time) {
        const double velocity = (_drag->finger - finger) / (time - _drag->time);
        _drag->velocity = _drag->velocity == 0 ? velocity : std::lerp(_drag->velocity, velocity, VELOCITY_SMOOTHING);
        _drag->finger = finger;
        _drag->time = time;
    }
}

void ScrollAxis::release(double time)
{
    const auto drag = std::exchange(_drag, std::nullopt);
    const bool isThrown =
        drag && time - drag->time <= THROW_MEMORY_SECONDS && std::abs(drag->velocity) >= SLOWEST_THROW;
    if (!isThrown || _position != clamped(_position)) {
        settle();
    } else if (snapsToPages) {
        moveTo(positionOfPage(pageAfterThrow(drag->velocity, drag->startPage)), SETTLE_SECONDS);
    } else {
        // A throw that an edge cuts short is over sooner, so that it still starts at the finger's speed.
        const double target = clamped(_position + drag->velocity * THROW_SECONDS / GLIDE_POWER);
        moveTo(target, GLIDE_POWER * (target - _position) / drag->velocity);
    }
}

/// Pages that fill the view turn one at a time; smaller ones, such as rows, fly by.
int ScrollAxis::pageAfterThrow(double velocity, int startPage) const
{
    const bool fillsView = actualPageLength() >= _viewLength;
    const int reached = pageAt(fillsView ? _position : _position + velocity * SETTLE_SECONDS);
    return reached != startPage ? reached : startPage + (velocity > 0 ? 1 : -1);
}

void ScrollAxis::settle()
{
    moveTo(snapsToPages ? positionOfPage(pageAt(_position)) : _position, SETTLE_SECONDS);
}

void ScrollAxis::stop()
{
    _drag.reset();
    _glide.reset();
}

void ScrollAxis::advance(double seconds)
{
    if (!_glide)
        return;
    _glide->elapsed += seconds;
    const double remaining = std::max(0.0, 1 - _glide->elapsed / _glide->seconds);
    _position = std::lerp(_glide->to, _glide->from, std::pow(remaining, GLIDE_POWER));

    // The crawl at the end of a glide would only swallow taps.
    if (std::abs(_position - _glide->to) < SCROLL_TOLERANCE) {
        _position = _glide->to;
        _glide.reset();
    }
}

} // namespace tarrowind
