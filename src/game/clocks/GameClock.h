#pragma once

#include "base/Signal.h"
#include "game/core/SingletonBase.h"

#include <chrono>

namespace tarrowind {

/// The server's time: that of the last reply, plus what the device's clock has counted since.
class GameClock : public SingletonBase<GameClock> {
public:
    GameClock();

    bool initialized() const { return _initialized; }
    /// A reply that waited for the game to come back from the background counts on from its arrival.
    void syncWithServerTime(double serverTime, double heldFor = 0);

    /// A reply was made at a time behind that of the one before by so many milliseconds: the server's clock has been
    /// set back, and the server has moved the times that run out or grow back by as much.
    Signal<double> setBack;
    /// Before a reply sets the clock back from what it reads, while it still reads so: what has run out by then ends
    /// first, as the server has ended it, although the clock goes back before its end.
    Signal<> aboutToGoBack;

    /// Milliseconds since 1970. Both throw before the first reply.
    double serverTime() const;
    std::chrono::sys_time<std::chrono::milliseconds> serverDate() const;

    /// How far the world map's 15-minute day has gone, from 0 to below 1.
    double inGameTime() const;

private:
    static constexpr double DAY_LENGTH = 900'000;
    static constexpr double TIME_OF_DAY_AT_START = 360'000;

    double _serverTimeAtSync = 0;
    /// The time at which the server made the last reply, which is what it measures a set-back from.
    double _lastReplyTime = 0;
    double _deviceTimeAtSync = 0;
    double _dayOffset;
    bool _initialized = false;
};

} // namespace tarrowind
