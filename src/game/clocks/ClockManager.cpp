/*
 * Runs countdowns against the server's time from one timer. A request adds a clock to the list and
 * hands back its signal; each timer tick passes the same time to the live clocks and then drops
 * the ended ones. GameClock must be synced before the first tick, since its serverTime throws
 * until then.
 */
#include "game/clocks/ClockManager.h"

#include "game/clocks/GameClock.h"

#include <algorithm>

namespace tarrowind {

/// A clock has ended when it is disposed.
class IClockInstance : public Object {
public:
    virtual void tick(double now) = 0;
    bool ended() const { return isDisposed(); }
};

namespace {

class OneTimeClock final : public IClockInstance {
public:
    explicit OneTimeClock(double endTime) : _endTime(endTime) {}

    Signal<> signal;

    void tick(double now) override
    {
        // Ended first, so that a listener that throws is not called on every tick.
        if (now >= _endTime) {
            dispose();
            signal.dispatch();
        }
    }

private:
    double _endTime;
};

class RepeatClock final : public IClockInstance {
public:
    // Reads the server's time at once, so signalUntil needs a synced GameClock, while signalAt
    // does not.
    RepeatClock(double endTime, double interval)
        : _endTime(endTime), _interval(interval), _lastFiring(GameClock::instance().serverTime())
    {
    }

    Signal<double> signal;

    void tick(double now) override
    {
        // Ending does not skip the check below. With the end 10 s away and an interval of 3 s, it
        // fires near 3, 6 and 9 s; at 10 s only 1 s has passed since the last firing, so the clock
        // ends silently.
        if (now >= _endTime)
            dispose();
        if (now - _lastFiring >= _interval) {
            // Counts from the actual firing, so several missed intervals give one firing, not a
            // burst.
            _lastFiring = now;
            signal.dispatch(std::max(0.0, _endTime - now));
        }
    }

private:
    double _endTime;
    double _interval;
    double _lastFiring;
};

} // namespace

ClockManager::ClockManager()
{
    _timer.tick.add(*this, &ClockManager::tick);
}

Signal<>& ClockManager::signalAt(double endTime)
{
    const auto clock = make<OneTimeClock>(endTime);
    _clocks.push_back(clock);
    return clock->signal;
}

Signal<double>& ClockManager::signalUntil(double endTime, unsigned intervalSeconds)
{
    const auto clock = make<RepeatClock>(endTime, intervalSeconds * 1000.0);
    _clocks.push_back(clock);
    return clock->signal;
}

void ClockManager::start()
{
    _timer.start();
    _started = true;
}

void ClockManager::removeAndStopAll()
{
    for (const auto& clock : std::exchange(_clocks, {}))
        clock->dispose();
    _timer.stop();
    _started = false;
}

void ClockManager::onAppActivated()
{
    if (_started)
        _timer.restart();
}

void ClockManager::tick()
{
    // By index: a clock that a listener adds is ticked in the same walk.
    const double now = GameClock::instance().serverTime();
    for (std::size_t i = 0; i < _clocks.size(); ++i) {
        // The copied pointer keeps the clock alive if a listener adds to the list or empties it.
        if (const auto clock = _clocks[i]; !clock->ended())
            clock->tick(now);
    }
    std::erase_if(_clocks, [](const auto& clock) { return clock->ended(); });
}

} // namespace tarrowind
