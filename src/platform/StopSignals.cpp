#include "platform/StopSignals.h"

#include "platform/Loop.h"

#include <pthread.h>

#include <chrono>
#include <cstdlib>
#include <ctime>

namespace tarrowind {
namespace {

/// How often the watching thread looks whether it should end.
constexpr long POLL_NANOSECONDS = 50'000'000;

} // namespace

StopSignals::StopSignals()
{
    sigemptyset(&_signals);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaddset(&_signals, signal);
    pthread_sigmask(SIG_BLOCK, &_signals, &_formerMask);
    _thread = std::jthread([this](const std::stop_token& stop) { watch(stop); });
}

StopSignals::~StopSignals()
{
    _thread.request_stop();
    _thread.join();
    pthread_sigmask(SIG_SETMASK, &_formerMask, nullptr);
}

void StopSignals::watch(const std::stop_token& stop)
{
    constexpr timespec POLL{.tv_sec = 0, .tv_nsec = POLL_NANOSECONDS};
    int signal = -1;
    while (!stop.stop_requested() && signal < 0)
        signal = sigtimedwait(&_signals, nullptr, &POLL);
    if (signal < 0)
        return;
    {
        const std::lock_guard lock(_mutex);
        if (_loop)
            _loop->quit();
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(GRACE_MILLISECONDS);
    while (!stop.stop_requested()) {
        if (std::chrono::steady_clock::now() >= deadline)
            std::_Exit(128 + signal);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

StopSignals::Watching::Watching(StopSignals& signals, Loop& loop) : _signals(signals)
{
    const std::lock_guard lock(_signals._mutex);
    _signals._loop = &loop;
}

StopSignals::Watching::~Watching()
{
    const std::lock_guard lock(_signals._mutex);
    _signals._loop = nullptr;
}

} // namespace tarrowind
