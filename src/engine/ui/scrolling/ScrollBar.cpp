/*
 * Turns a value within a range into a thumb's length and place on a track, and a touch back into a
 * value. draw() measures both buttons, centres the track and then lays out the thumb, whose place
 * depends on its final height. A touch reverses the sum in placeThumb() and dispatches `changed`
 * if the value differs. setValue() dispatches nothing, so an owner can write its position back
 * without a loop.
 */
#include "engine/ui/scrolling/ScrollBar.h"

#include "engine/display/Touch.h"

#include <algorithm>
#include <cmath>

namespace tarrowind {

ScrollBar::ScrollBar() : _track(addChild(make<Button>())), _thumb(addChild(make<Button>()))
{
    setCatchesTouches(true);
    addEventListener(TouchEvent::TOUCH, *this, &ScrollBar::onTouch);
}

void ScrollBar::setRange(double minimum, double maximum)
{
    change(_minimum, minimum);
    change(_maximum, maximum);
}

void ScrollBar::draw()
{
    _track->validate();
    _thumb->validate();
    const Size track = _track->preferredSize();
    const Size thumb = _thumb->preferredSize();
    setMeasuredSize(std::max(track.width, thumb.width + _padding.total().width), std::max(track.height, thumb.height));

    _track->assignLength(Direction::Vertical, actualHeight());
    _track->setX((actualWidth() - _track->width()) / 2);
    layoutThumb();
}

void ScrollBar::layoutThumb()
{
    // With a range of 0 to 300 and a page of 100 the whole is 400, so the thumb takes a quarter of
    // the way, but no less than its preferred height.
    const double whole = _maximum - _minimum + _page;
    const double share = whole > 0 ? _page / whole : 0;
    _thumb->assignLength(Direction::Vertical,
                         std::max(_thumb->preferredSize().height, _padding.inside(actualSize()).height * share));
    placeThumb();
}

void ScrollBar::placeThumb()
{
    const double range = _maximum - _minimum;
    _thumb->setVisible(range > 0 && std::isfinite(range) && isEnabled());
    if (!_thumb->visible())
        return;

    _thumb->validate();
    const Rect way = _padding.inside(actualSize());
    const double share = std::clamp((_value - _minimum) / range, 0.0, 1.0);
    _thumb->setPosition(way.x + (way.width - _thumb->width()) / 2,
                        way.y + std::max(0.0, way.height - _thumb->height()) * share);
}

void ScrollBar::onTouch(const TouchEvent& event)
{
    const Touch* began = event.getTouch(*this, TouchPhase::Began);
    const Touch* touch = began ? began : event.getTouch(*this, TouchPhase::Moved);
    const Rect way = _padding.inside(actualSize());
    const double freeLength = way.height - _thumb->height();
    if (!touch || !_thumb->visible() || freeLength <= 0)
        return;

    const double finger = touch->locationIn(*this).y;
    // A finger on the thumb keeps its distance from the thumb's top, so nothing jumps. Elsewhere
    // half the height centres the thumb on the finger.
    if (began)
        _grip = began->isTouching(*_thumb) ? finger - _thumb->y() : _thumb->height() / 2;
    if (change(_value, std::lerp(_minimum, _maximum, std::clamp((finger - _grip - way.y) / freeLength, 0.0, 1.0))))
        changed.dispatch();
}

} // namespace tarrowind
