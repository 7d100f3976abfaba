/*
 * Makes each piece of player input a turn of the loop, so an exception from a listener goes to the
 * loop's error report, not the sender.
 */
#include "platform/Input.h"

#include "platform/Loop.h"

namespace tarrowind {

void Input::sendPointer(const PointerInput& input)
{
    _loop.turn([&] { pointer.dispatch(input); });
}

void Input::sendText(const std::string& typed)
{
    _loop.turn([&] { text.dispatch(typed); });
}

void Input::sendKey(Key pressed)
{
    _loop.turn([&] { key.dispatch(pressed); });
}

void Input::sendWheel(const WheelInput& input)
{
    _loop.turn([&] { wheel.dispatch(input); });
}

} // namespace tarrowind
