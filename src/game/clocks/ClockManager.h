#pragma once

#include "base/Object.h"
#include "platform/Timers.h"

namespace tarrowind {

class IClockInstance;

/// Countdowns on the server's time, in milliseconds. Subscribe to the signal at once: it goes with its clock.
class ClockManager : public Object {
public:
    ClockManager();

    /// Fires once, when the time has come.
    Signal<>& signalAt(double endTime);
    /// Fires every so many seconds with the time that remains. There may be no last firing at 0.
    Signal<double>& signalUntil(double endTime, unsigned intervalSeconds);

    void start();
    void removeAndStopAll();
    void onAppDeactivated() { _timer.stop(); }
    void onAppActivated();

protected:
    void onDispose() override { removeAndStopAll(); }

private:
    static constexpr double TICK_INTERVAL = 40;

    void tick();

    std::vector<std::shared_ptr<IClockInstance>> _clocks;
    Timer _timer{TICK_INTERVAL};
    bool _started = false;
};

} // namespace tarrowind
