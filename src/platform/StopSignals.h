#pragma once

#include <csignal>
#include <mutex>
#include <thread>

namespace tarrowind {

class Loop;

/// Ends the program when it is asked to stop (SIGTERM, SIGINT, SIGHUP): the loop is asked to quit, and should the
/// program still be running a second later, because a turn holds the game thread or the teardown is slow, the
/// process ends at once, as it would have with no handler at all.
///
/// Made before any other thread starts, so that all of them leave these signals to its own.
class StopSignals {
public:
    static constexpr int GRACE_MILLISECONDS = 1000;

    StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;
    /// Restores the signals of the thread that made it.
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
    void watch(const std::stop_token& stop);

    sigset_t _signals{};
    sigset_t _formerMask{};
    std::mutex _mutex;
    Loop* _loop = nullptr;
    std::jthread _thread;
};

} // namespace tarrowind
