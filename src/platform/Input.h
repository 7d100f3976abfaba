#pragma once

#include "base/Signal.h"

#include <string>

namespace tarrowind {

class Loop;

/// A finger, or the mouse as finger 0, in the pixels of the device's screen whatever the window's size.
struct PointerInput {
    enum class Phase { Hover, Began, Moved, Ended };

    int id = 0;
    Phase phase = Phase::Hover;
    double x = 0;
    double y = 0;
};

/// The mouse wheel, turned over a point of the screen.
struct WheelInput {
    double x = 0;
    double y = 0;
    /// Positive away from the player.
    double notches = 0;
};

/// The keys that edit a text or leave it.
enum class Key { Backspace, Delete, Left, Right, Home, End, Enter, Escape, Tab };

/// What the player does. The window sends it here, and so can a test: each `send` is one turn of the loop.
class Input {
public:
    explicit Input(Loop& loop) : _loop(loop) {}

    Signal<PointerInput> pointer;
    /// Typed or pasted text.
    Signal<std::string> text;
    Signal<Key> key;
    Signal<WheelInput> wheel;

    void sendPointer(const PointerInput& input);
    void sendText(const std::string& typed);
    void sendKey(Key pressed);
    void sendWheel(const WheelInput& input);

    /// A text field sets this while it has the focus; it brings up the on-screen keyboard or input method.
    void setTextWanted(bool wanted) { _textWanted = wanted; }
    bool isTextWanted() const { return _textWanted; }

private:
    Loop& _loop;
    bool _textWanted = false;
};

} // namespace tarrowind
