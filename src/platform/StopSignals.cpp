#include "platform/StopSignals.h"

#include "platform/Loop.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <stdexcept>

namespace tarrowind {
namespace {

constexpr std::array STOP_SIGNALS{SIGTERM, SIGINT, SIGHUP};
/// Tells the watching thread to end; any other byte is a signal's number.
constexpr char STOP_WATCHING = 0;

/// Where the handler writes, which may be on any thread, at any moment.
std::atomic<int> handlerPipe = -1;

void passOn(int signal)
{
    const int formerError = errno;
    const char byte = static_cast<char>(signal);
    // The pipe does not block: should it be full, the watching thread has signals enough to read.
    [[maybe_unused]] const ssize_t written = write(handlerPipe.load(), &byte, 1);
    errno = formerError;
}

} // namespace

StopSignals::StopSignals()
{
    if (pipe2(_pipe.data(), O_CLOEXEC) != 0)
        throw std::runtime_error("Cannot make a pipe for the stop signals");
    fcntl(_pipe[1], F_SETFL, O_NONBLOCK);
    int none = -1;
    if (!handlerPipe.compare_exchange_strong(none, _pipe[1])) {
        close(_pipe[0]);
        close(_pipe[1]);
        throw std::logic_error("The stop signals are watched already");
    }

    sigemptyset(&_signals);
    struct sigaction action {};
    action.sa_handler = passOn;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (std::size_t index = 0; index < STOP_SIGNALS.size(); ++index) {
        sigaddset(&_signals, STOP_SIGNALS[index]);
        sigaddset(&action.sa_mask, STOP_SIGNALS[index]);
    }
    for (std::size_t index = 0; index < STOP_SIGNALS.size(); ++index)
        sigaction(STOP_SIGNALS[index], &action, &_formerActions[index]);

    // Threads made after this inherit the mask and leave the signals to the watching one, so that none of their
    // system calls is broken off by the handler.
    pthread_sigmask(SIG_BLOCK, &_signals, &_formerMask);
    _thread = std::thread([this] {
        pthread_sigmask(SIG_UNBLOCK, &_signals, nullptr);
        watch();
    });
}

StopSignals::~StopSignals()
{
    // The watching thread may be waiting for its grace to end.
    while (write(_pipe[1], &STOP_WATCHING, 1) < 0 && errno == EAGAIN)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    _thread.join();
    pthread_sigmask(SIG_SETMASK, &_formerMask, nullptr);
    for (std::size_t index = 0; index < STOP_SIGNALS.size(); ++index)
        sigaction(STOP_SIGNALS[index], &_formerActions[index], nullptr);
    handlerPipe = -1;
    close(_pipe[0]);
    close(_pipe[1]);
}

void StopSignals::watch()
{
    const int signal = awaitByte(-1);
    if (signal <= STOP_WATCHING)
        return;
    {
        const std::lock_guard lock(_mutex);
        if (_loop)
            _loop->quit();
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(GRACE_MILLISECONDS);
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            std::_Exit(128 + signal);
        if (awaitByte(static_cast<int>(left.count()) + 1) == STOP_WATCHING)
            return;
    }
}

int StopSignals::awaitByte(int milliseconds) const
{
    pollfd readable{.fd = _pipe[0], .events = POLLIN, .revents = 0};
    for (;;) {
        const int ready = poll(&readable, 1, milliseconds);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return -1;
        char byte = 0;
        const ssize_t read = ::read(_pipe[0], &byte, 1);
        if (read == 1)
            return static_cast<unsigned char>(byte);
        if (read < 0 && errno != EINTR)
            return -1;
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
