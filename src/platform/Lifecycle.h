#pragma once

#include "base/Callback.h"
#include "base/Signal.h"

#include <deque>

namespace tarrowind {

class Loop;

/// Whether the application is in the foreground. On the desktop it is unless the window is minimised.
class Lifecycle {
public:
    explicit Lifecycle(Loop& loop) : _loop(loop) {}

    Signal<> activated;
    Signal<> deactivated;

    bool isActive() const { return _active; }
    /// For the window and for tests.
    void setActive(bool active);

    /// Runs the function at once when active, else in order after the next `activated`.
    template <class T, class F>
    void runWhenActive(T& owner, F function)
    {
        runWhenActive(Callback<>{owner, std::move(function)});
    }

    void runWhenActive(Callback<> callback);

private:
    Loop& _loop;
    bool _active = true;
    std::deque<Callback<>> _waiting;
};

} // namespace tarrowind
