/*
 * Forwards clock readings and delayed calls to the current platform's loop, and builds a counting
 * timer on them. The timer runs while its `_timeout` is pending.
 */
#include "platform/Timers.h"

#include "platform/Loop.h"
#include "platform/Platform.h"

namespace tarrowind {

double monotonicTime()
{
    return Platform::current().loop().now();
}

double deviceTime()
{
    return Platform::current().loop().deviceTime();
}

Timeout::Timeout(double delay, bool repeats, Callback<> callback) : _callback(std::move(callback))
{
    Platform::current().loop().schedule(delay, repeats, _callback);
}

void callLater(Callback<> callback)
{
    Platform::current().loop().post(std::move(callback));
}

void Timer::start()
{
    if (!isRunning())
        _timeout = setInterval(_scope, _delay, [this] { onTimeout(); });
}

void Timer::reset()
{
    stop();
    _currentCount = 0;
}

void Timer::restart()
{
    reset();
    start();
}

void Timer::setDelay(double delay)
{
    // The count is kept; only the wait under way is lost.
    _delay = delay;
    if (isRunning()) {
        stop();
        start();
    }
}

void Timer::onTimeout()
{
    // With a repeat count of 3, counts 1 and 2 only tick; the third stops the timer, ticks and
    // then completes.
    ++_currentCount;
    if (_repeatCount == ENDLESS || _currentCount < _repeatCount) {
        tick.dispatch();
        return;
    }

    // A listener of the last tick may start the timer again, or destroy it.
    stop();
    // Kept on the stack and tied to `_scope`, so that no member is read after `tick.dispatch()`,
    // when the timer may be gone.
    const Callback<> reportCompletion{_scope, [this] { complete.dispatch(); }};
    tick.dispatch();
    reportCompletion();
}

} // namespace tarrowind
