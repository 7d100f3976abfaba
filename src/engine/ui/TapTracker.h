#pragma once

#include "base/Signal.h"

#include <optional>

namespace tarrowind {

class DisplayObject;
struct TouchEvent;

/// Makes any display object tappable. Keep it as a member:
///
///     TapTracker _taps{*this};
///     _taps.tapped.add(*this, [this] { ... });
///
/// A tap begins on the object and ends where the stage's hit test still finds it, so a swipe through a
/// list is none. One finger is followed at a time.
class TapTracker {
public:
    explicit TapTracker(DisplayObject& object);

    Signal<> tapped;
    Signal<> pressedChanged;

    /// Whether lifting the finger now would be a tap.
    bool isPressed() const { return _pressed; }
    /// Forgets the finger.
    void cancel();

private:
    void onTouch(const TouchEvent& event);
    void setPressed(bool pressed);

    DisplayObject& _object;
    Scope _listeners;
    std::optional<int> _touchId;
    bool _pressed = false;
};

} // namespace tarrowind
