#pragma once

#include "base/Callback.h"
#include "base/Signal.h"

#include <utility>

/// Time on the current platform's loop, always in milliseconds.
namespace tarrowind {

/// Since the platform was made. Never goes back.
double monotonicTime();

/// The device's own clock: whole milliseconds since 1970-01-01 UTC.
double deviceTime();

/// A call that is still to come. It may be ignored: the call goes with its owner anyway.
class Timeout {
public:
    Timeout() = default;
    Timeout(double delay, bool repeats, Callback<> callback);

    void cancel() { _callback.cancel(); }
    bool isPending() const { return static_cast<bool>(_callback); }

private:
    Callback<> _callback;
};

template <class T, class F>
Timeout setTimeout(T& owner, double delay, F function)
{
    return Timeout(delay, false, Callback<>{owner, std::move(function)});
}

template <class T, class F>
Timeout setInterval(T& owner, double interval, F function)
{
    return Timeout(interval, true, Callback<>{owner, std::move(function)});
}

/// Runs the callback in a turn of its own, with no time passing.
void callLater(Callback<> callback);

template <class T, class F>
void callLater(T& owner, F function)
{
    callLater(Callback<>{owner, std::move(function)});
}

/// A timer to keep as a member. It stops when it is destroyed, and its listeners go with their owners.
class Timer {
public:
    static constexpr int ENDLESS = 0;

    explicit Timer(double delay, int repeatCount = ENDLESS) : _delay(delay), _repeatCount(repeatCount) {}

    Signal<> tick;
    /// Follows the last tick.
    Signal<> complete;

    /// Does nothing while running.
    void start();
    void stop() { _timeout.cancel(); }
    /// Stops and forgets the ticks so far.
    void reset();
    void restart();

    bool isRunning() const { return _timeout.isPending(); }
    int currentCount() const { return _currentCount; }
    double delay() const { return _delay; }
    /// A running timer begins its wait anew.
    void setDelay(double delay);

private:
    void onTimeout();

    double _delay;
    int _repeatCount;
    int _currentCount = 0;
    Scope _scope;
    Timeout _timeout;
};

} // namespace tarrowind
