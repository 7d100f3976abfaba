#include "platform/Loop.h"

#include "base/Numbers.h"
#include "base/Object.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <thread>

namespace tarrowind {

namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

/// Sums of frame durations are not exact, and must not miss a timer by their last bit.
constexpr double TIME_TOLERANCE = 1e-4;
/// With no shortest delay, a timer that sets itself again would hold virtual time for ever.
constexpr double SHORTEST_DELAY = 1;
/// How often a busy source is asked for news.
constexpr double REAL_POLL_INTERVAL = 1;
constexpr double VIRTUAL_POLL_INTERVAL = 0.1;

} // namespace

Loop::Loop(const Settings& settings)
    : _isVirtual(settings.timeMode == TimeMode::Virtual), _virtualStartTime(settings.virtualStartTime)
{
}

double Loop::now() const
{
    return _isVirtual ? _virtualNow : Milliseconds(std::chrono::steady_clock::now() - _realStart).count();
}

double Loop::deviceTime() const
{
    if (_isVirtual)
        return _virtualStartTime + std::floor(_virtualNow + TIME_TOLERANCE);
    return std::floor(Milliseconds(std::chrono::system_clock::now().time_since_epoch()).count());
}

void Loop::post(Callback<> callback)
{
    _posted.push_back(std::move(callback));
}

void Loop::schedule(double delay, bool repeats, Callback<> callback)
{
    const double wait = delay > SHORTEST_DELAY ? delay : SHORTEST_DELAY;
    _timers.emplace(now() + wait, Scheduled{.callback = std::move(callback), .interval = repeats ? wait : 0});
}

void Loop::run()
{
    const bool wasRunning = std::exchange(_isRunning, true);
    advance(INFINITE, [this] { return _quitRequested.load(); });
    _isRunning = wasRunning;
    _quitRequested = false;
}

void Loop::runFor(double duration)
{
    advance(now() + duration, [] { return false; });
}

void Loop::runFrames(int count)
{
    const long lastFrame = _frameCount + count;
    advance(INFINITE, [&] { return _frameCount >= lastFrame; });
}

bool Loop::runUntil(const std::function<bool()>& condition, double timeout)
{
    return advance(now() + timeout, condition);
}

void Loop::settle()
{
    while (runPosted() || awaitSources()) {
    }
}

void Loop::skipTime(double duration)
{
    if (!_isVirtual)
        throw std::logic_error("Only virtual time can be skipped");
    _virtualNow += duration;
}

void Loop::turn(const std::function<void()>& work)
{
    if (_isRunning && _quitRequested)
        return;
    ++_turnDepth;
    try {
        work();
    } catch (...) {
        report(std::current_exception());
    }
    if (--_turnDepth == 0)
        freeReleased();
}

void Loop::addSource(EventSource& source)
{
    _sources.push_back(&source);
}

void Loop::removeSource(EventSource& source)
{
    std::erase(_sources, &source);
}

bool Loop::advance(double end, const std::function<bool()>& isDone)
{
    while (!isDone()) {
        if (!_isVirtual)
            stepOnRealTime();
        else if (stepOnVirtualTime())
            continue;

        if (isDue(end))
            return isDone();
        waitUntil(std::min(end, nextDueTime()));
    }
    return true;
}

/// One kind of work at a time, so that a timer fires only once all else has come to rest.
bool Loop::stepOnVirtualTime()
{
    return runPosted() || awaitSources() || runDueTimers() || runDueFrame();
}

/// Every kind of work in each round, so that none can starve another.
void Loop::stepOnRealTime()
{
    pollSources();
    runPosted();
    runDueTimers();
    runDueFrame();
}

bool Loop::runPosted()
{
    if (_posted.empty())
        return false;
    for (const Callback<>& callback : std::exchange(_posted, {}))
        turn([&] { callback(); });
    return true;
}

void Loop::pollSources()
{
    for (EventSource* source : std::vector(_sources)) {
        if (isSource(*source))
            poll(*source);
    }
}

/// Waits for each source before it asks the next, so that the machine's speed cannot reorder their news.
bool Loop::awaitSources()
{
    for (EventSource* source : std::vector(_sources)) {
        if (!isSource(*source))
            continue;
        if (poll(*source))
            return true;
        if (isSource(*source) && source->isBusy()) {
            std::this_thread::sleep_for(Milliseconds(VIRTUAL_POLL_INTERVAL));
            return true;
        }
    }
    return false;
}

/// A source's news may let go of any object, another source or the source itself among them. What is let go
/// is freed once the poll has returned, and a source that has left the loop is asked nothing more.
bool Loop::poll(EventSource& source)
{
    ++_turnDepth;
    bool hadNews = false;
    try {
        hadNews = source.poll();
    } catch (...) {
        report(std::current_exception());
    }
    if (--_turnDepth == 0)
        freeReleased();
    return hadNews;
}

bool Loop::isSource(const EventSource& source) const
{
    return std::ranges::find(_sources, &source) != _sources.end();
}

bool Loop::runDueTimers()
{
    const double time = now();
    bool ranAny = false;
    while (!_timers.empty() && _timers.begin()->first <= time + TIME_TOLERANCE) {
        const double dueTime = _timers.begin()->first;
        Scheduled timer = std::move(_timers.extract(_timers.begin()).mapped());
        if (!timer.callback)
            continue;

        // A late timer keeps its rhythm, but does not make up for the calls that it missed.
        if (timer.interval > 0) {
            const double nextTime = dueTime + timer.interval;
            _timers.emplace(nextTime > time + TIME_TOLERANCE ? nextTime : time + timer.interval, timer);
        }
        turn(timer.callback);
        if (timer.interval == 0)
            timer.callback.cancel();
        ranAny = true;
    }
    return ranAny;
}

bool Loop::runDueFrame()
{
    if (!isDue(_nextFrameTime))
        return false;

    const double time = now();
    const double elapsed = time - std::exchange(_lastFrameTime, time);
    const bool isOnTime = std::abs(elapsed - FRAME_DURATION) < TIME_TOLERANCE;
    _nextFrameTime += FRAME_DURATION;
    if (isDue(_nextFrameTime))
        _nextFrameTime = _isVirtual ? time + FRAME_DURATION : time;

    ++_frameCount;
    turn([&] { frame.dispatch(isOnTime ? 1 / FRAMES_PER_SECOND : elapsed / 1000); });
    return true;
}

bool Loop::isDue(double time) const
{
    return time <= now() + TIME_TOLERANCE;
}

double Loop::nextDueTime() const
{
    return _timers.empty() ? _nextFrameTime : std::min(_nextFrameTime, _timers.begin()->first);
}

void Loop::waitUntil(double time)
{
    if (_isVirtual) {
        _virtualNow = std::max(_virtualNow, time);
    } else if (_posted.empty()) {
        const bool isNewsAwaited = std::ranges::any_of(_sources, &EventSource::isBusy);
        std::this_thread::sleep_for(
            Milliseconds(std::min(time - now(), isNewsAwaited ? REAL_POLL_INTERVAL : INFINITE)));
    }
}

void Loop::report(const std::exception_ptr& error)
{
    if (uncaughtError.numListeners() == 0) {
        std::cerr << "Uncaught error: " << errorText(error) << '\n';
        return;
    }
    try {
        uncaughtError.dispatch(error);
    } catch (...) {
        std::cerr << "Uncaught error: " << errorText(error)
                  << "; its handler failed: " << errorText(std::current_exception()) << '\n';
    }
}

std::string errorText(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (const std::string& text) {
        return text;
    } catch (const char* text) {
        return text;
    } catch (int number) {
        return std::to_string(number);
    } catch (...) {
        return "Unknown error";
    }
}

} // namespace tarrowind
