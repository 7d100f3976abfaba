/*
 * Works out the server's time from the last reply and the device time counted since, and a looping
 * in-game day from the device's clock alone.
 */
#include "game/clocks/GameClock.h"

#include "base/Numbers.h"
#include "platform/Timers.h"

#include <cmath>

namespace tarrowind {

// If the device's time is 100,000 ms into a day, the offset is 260,000, so inGameTime starts at
// 360,000 / 900,000 = 0.4.
GameClock::GameClock() : _dayOffset(TIME_OF_DAY_AT_START - std::fmod(deviceTime(), DAY_LENGTH)) {}

void GameClock::syncWithServerTime(double serverTime, double heldFor)
{
    if (_initialized && serverTime + heldFor < this->serverTime())
        aboutToGoBack.dispatch();
    // Compares the replies' own times and leaves heldFor out, so a delay alone is not taken for a
    // set-back.
    const double back = _initialized ? _lastReplyTime - serverTime : 0;
    _lastReplyTime = serverTime;
    _serverTimeAtSync = serverTime + heldFor;
    _deviceTimeAtSync = deviceTime();
    _initialized = true;
    if (back > 0)
        setBack.dispatch(back);
}

double GameClock::serverTime() const
{
    if (!_initialized)
        throw std::logic_error("Server time should not be accessed before its initialized");
    return deviceTime() - _deviceTimeAtSync + _serverTimeAtSync;
}

std::chrono::sys_time<std::chrono::milliseconds> GameClock::serverDate() const
{
    return std::chrono::sys_days() + std::chrono::milliseconds(toInt64(serverTime()));
}

double GameClock::inGameTime() const
{
    return std::fmod(deviceTime() + _dayOffset, DAY_LENGTH) / DAY_LENGTH;
}

} // namespace tarrowind
