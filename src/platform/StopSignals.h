#pragma once

#include <array>
#include <csignal>
#include <mutex>
#include <thread>

namespace tarrowind {

class Loop;

/// Ends the program when it is asked to stop (SIGTERM, SIGINT, SIGHUP): the loop is asked to quit, and should the
/// program still be running a second later, because a turn holds the game thread or the teardown is slow, the
/// process ends at once, as it would have with no handler at all.
///
/// Whichever thread the system hands a stop signal to, its handler passes it on to the watching thread, so threads
/// made before this one hear them as well as those made after, which leave them to it. There is one at a time.
class StopSignals {
public:
    static constexpr int GRACE_MILLISECONDS = 1000;

    StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;
    /// Restores the handlers, and the signals of the thread that made it.
    ~StopSignals();

    /// While it lives, a stop signal asks this loop to quit. It must go before the loop does.
    class Watching {
    public:
        Watching(StopSignals& signals, Loop& loop);
        Watching(const Watching&) = delete;
        Watching& operator=(const Watching&) = delete;
        ~Watching();

    private:
        StopSignals& _signals;
    };

private:
    void watch();
    /// The next byte from the handler, or -1 when none came in time.
    int awaitByte(int milliseconds) const;

    sigset_t _signals{};
    sigset_t _formerMask{};
    std::array<struct sigaction, 3> _formerActions{};
    std::array<int, 2> _pipe{-1, -1};
    std::mutex _mutex;
    Loop* _loop = nullptr;
    std::thread _thread;
};

} // namespace tarrowind
