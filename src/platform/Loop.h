#pragma once

#include "base/Callback.h"
#include "base/Signal.h"
#include "platform/Settings.h"

#include <atomic>
#include <chrono>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace tarrowind {

/// Something outside the loop's thread that has news for it: sockets, workers, the window.
class EventSource {
public:
    /// Hands over what has happened, each piece through `Loop::turn`. True when there was anything.
    virtual bool poll() = 0;
    /// Whether news is on its way. Virtual time waits for it.
    virtual bool isBusy() { return false; }

protected:
    ~EventSource() = default;
};

/// Runs all game code, one turn after another: posted calls, outside news, timers and frames.
/// Times are milliseconds. Virtual time jumps from one timer or frame to the next, but only when no
/// source is busy, so a reply or a load takes no virtual time however slow the machine is.
class Loop {
public:
    static constexpr double FRAMES_PER_SECOND = 60;
    static constexpr double FRAME_DURATION = 1000 / FRAMES_PER_SECOND;

    explicit Loop(const Settings& settings);

    /// With the seconds since the previous frame.
    Signal<double> frame;
    /// Whatever escaped from a turn; `errorText` describes it. With no listener it goes to the standard error.
    Signal<std::exception_ptr> uncaughtError;

    bool isVirtual() const { return _isVirtual; }
    double now() const;
    double deviceTime() const;

    void post(Callback<> callback);
    /// The work behind `setTimeout` and `setInterval`. A callback that does not repeat is cancelled after its call.
    void schedule(double delay, bool repeats, Callback<> callback);

    /// Runs until `quit()`; at once when it was asked for since the last `run()` ended.
    void run();
    /// Ends `run()` after the turn under way; the turns left in its round are skipped, as the game is ending.
    /// Asked for outside `run()` (a stop signal during the start), it holds back nothing meanwhile: `settle()`,
    /// `runFor()` and `runUntil()` run every turn, and the next `run()` ends before its first. Safe from any thread.
    void quit() { _quitRequested = true; }
    void runFor(double duration);
    void runFrames(int count);
    /// False when the time-out passed first. Virtual time passes only while the condition is false.
    bool runUntil(const std::function<bool()>& condition, double timeout = 60'000);
    /// Runs all that needs no time to pass, waiting for replies and loads under way.
    void settle();
    /// Moves virtual time on with no frames between, as for a device that slept. Overdue timers fire once.
    void skipTime(double duration);

    /// Runs `work` as a turn: errors go to `uncaughtError`, and released objects are freed afterwards.
    void turn(const std::function<void()>& work);

    void addSource(EventSource& source);
    void removeSource(EventSource& source);

private:
    struct Scheduled {
        Callback<> callback;
        /// 0 for a single call.
        double interval = 0;
    };

    bool advance(double end, const std::function<bool()>& isDone);
    bool stepOnVirtualTime();
    void stepOnRealTime();
    bool runPosted();
    void pollSources();
    bool awaitSources();
    bool poll(EventSource& source);
    bool isSource(const EventSource& source) const;
    bool runDueTimers();
    bool runDueFrame();
    bool isDue(double time) const;
    double nextDueTime() const;
    void waitUntil(double time);
    void report(const std::exception_ptr& error);

    bool _isVirtual;
    double _virtualStartTime;
    double _virtualNow = 0;
    std::chrono::steady_clock::time_point _realStart = std::chrono::steady_clock::now();
    double _lastFrameTime = 0;
    double _nextFrameTime = FRAME_DURATION;
    long _frameCount = 0;
    int _turnDepth = 0;
    bool _isRunning = false;
    std::atomic<bool> _quitRequested = false;
    std::deque<Callback<>> _posted;
    std::multimap<double, Scheduled> _timers;
    std::vector<EventSource*> _sources;
};

/// The message of an exception, or the text form of another thrown value.
std::string errorText(const std::exception_ptr& error);

} // namespace tarrowind
