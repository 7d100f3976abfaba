/*
 * Announces a change of foreground state, then runs the calls that waited for it.
 */
#include "platform/Lifecycle.h"

#include "platform/Loop.h"

namespace tarrowind {

void Lifecycle::setActive(bool active)
{
    if (std::exchange(_active, active) == active)
        return;

    _loop.turn([&] { (active ? activated : deactivated).dispatch(); });
    // A callback may deactivate the application again; the rest then keep their places for the
    // next activation.
    while (_active && !_waiting.empty()) {
        const Callback<> callback = std::move(_waiting.front());
        _waiting.pop_front();
        _loop.turn(callback);
    }
}

void Lifecycle::runWhenActive(Callback<> callback)
{
    // Just after an activation, those that have waited go first.
    if (_active && _waiting.empty())
        callback();
    else
        _waiting.push_back(std::move(callback));
}

} // namespace tarrowind
