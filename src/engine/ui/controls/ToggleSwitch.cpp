/*
 * Turns taps and horizontal drags into an on/off state and draws the thumb between two tracks.
 * Touches move _thumbPlace directly, while slideToRest() moves it frame by frame to the end that
 * _selected names. draw() then derives the thumb's position and the split between the tracks from
 * that one number.
 */
#include "engine/ui/controls/ToggleSwitch.h"

#include "engine/display/Touch.h"

#include <algorithm>
#include <cmath>

namespace tarrowind {

namespace {

constexpr double THUMB_SLIDE_SECONDS = 0.15;
constexpr double THUMB_DRAG_DISTANCE = 10;

} // namespace

ToggleSwitch::ToggleSwitch() : _thumb(addChild(make<Button>()))
{
    setCatchesTouches(true);
    addEventListener(TouchEvent::TOUCH, *this, &ToggleSwitch::onTouch);
    _taps.tapped.add(*this, [this] {
        // _dragged outlasts the release, so a tap reported for the same touch does not undo what
        // the drag chose.
        if (!_dragged)
            setSelected(!_selected);
    });
}

void ToggleSwitch::setSelected(bool selected)
{
    // The state is stored before the signal goes out, so a handler that sets the same value again
    // ends here.
    if (std::exchange(_selected, selected) == selected)
        return;
    slideToRest();
    changed.dispatch();
}

void ToggleSwitch::setOnTrackSkin(std::shared_ptr<DisplayObject> skin)
{
    if (_onTrack.setAsChild(*this, std::move(skin), 0))
        invalidate();
}

void ToggleSwitch::setOffTrackSkin(std::shared_ptr<DisplayObject> skin)
{
    if (_offTrack.setAsChild(*this, std::move(skin), 0))
        invalidate();
}

double ToggleSwitch::travel() const
{
    // At least 1, because onTouch() divides by it.
    return std::max(1.0, actualWidth() - _thumb->width());
}

void ToggleSwitch::onTouch(const TouchEvent& event)
{
    // While one touch is followed, a second finger does not replace it.
    if (const Touch* began = event.getTouch(*this, TouchPhase::Began); began && !_touchId) {
        _touchId = began->id;
        _touchStartX = began->locationIn(*this).x;
        _dragged = false;
        return;
    }

    const Touch* touch = _touchId ? event.getTouch(*this, {}, _touchId) : nullptr;
    if (!touch)
        return;

    if (touch->phase == TouchPhase::Moved) {
        const double distance = touch->locationIn(*this).x - _touchStartX;
        _dragged = _dragged || std::abs(distance) >= THUMB_DRAG_DISTANCE;
        if (_dragged) {
            // A slide still running would pull the thumb away from the finger.
            _slide.reset();
            // Counted from the resting end, not from where the thumb was: when on, with a travel
            // of 40, a drag of -10 gives 1 - 0.25 = 0.75.
            change(_thumbPlace, std::clamp((_selected ? 1 : 0) + distance / travel(), 0.0, 1.0));
        }
    } else if (touch->phase == TouchPhase::Ended) {
        _touchId.reset();
        if (_dragged && isEnabled())
            setSelected(_thumbPlace > 0.5);
        // Needed even if the state stays the same, since a short drag leaves the thumb between the
        // ends.
        slideToRest();
    }
}

void ToggleSwitch::slideToRest()
{
    // With no stage to slide on, the thumb jumps to its end.
    if (!isCreated() || !stage()) {
        change(_thumbPlace, _selected ? 1.0 : 0.0);
        return;
    }
    enterFrame().add(_slide, [this](double seconds) {
        const double step = seconds / THUMB_SLIDE_SECONDS;
        // A frame of 0.03 seconds moves the thumb by 0.2. No change means that the end is reached,
        // except in a frame of no duration, which must not stop the slide.
        if (!change(_thumbPlace, std::clamp(_thumbPlace + (_selected ? step : -step), 0.0, 1.0)) && step > 0)
            _slide.reset();
    });
}

void ToggleSwitch::draw()
{
    // The thumb's width enters the measured size and the travel, so it must be settled first.
    _thumb->validate();
    const Size on = _onTrack.naturalSize();
    const Size off = _offTrack.naturalSize();
    const double trackHeight = std::max(on.height, off.height);
    setMeasuredSize(std::max({on.width, off.width, 2 * _thumb->width()}), std::max(trackHeight, _thumb->height()));

    _thumb->setPosition(_thumbPlace * travel(), (actualHeight() - _thumb->height()) / 2);
    // With a width of 100 and a thumb of 40, the place 0.5 puts the thumb at 30 and the split at
    // 50.
    const double split = _thumb->x() + _thumb->width() / 2;
    const double top = (actualHeight() - trackHeight) / 2;
    _onTrack.fit({0, top, split, trackHeight});
    _offTrack.fit({split, top, actualWidth() - split, trackHeight});
}

void ToggleSwitch::onDeparture()
{
    // A touch left here would keep the next one from being followed.
    _touchId.reset();
}

} // namespace tarrowind
