#include "platform/AddressOpener.h"

#include "platform/ProcessEnvironment.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <mutex>
#include <thread>
#include <utility>

namespace tarrowind {

namespace {

constexpr const char* OPENER = "xdg-open";
constexpr int FIRST_UNSHARED_DESCRIPTOR = 3;

/// Waits for the program and tells whether it ended well.
bool hasSucceeded(pid_t program)
{
    int status = 0;
    pid_t ended = -1;
    do {
        ended = waitpid(program, &status, 0);
    } while (ended < 0 && errno == EINTR);
    return ended == program && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

struct AddressOpener::Outcomes {
    std::mutex mutex;
    /// The tickets of openers that have ended, with whether each opened its address.
    std::vector<std::pair<long, bool>> ended;
};

AddressOpener::AddressOpener(Loop& loop, bool launches)
    : _loop(loop), _launches(launches), _outcomes(std::make_shared<Outcomes>())
{
}

AddressOpener::~AddressOpener()
{
    if (_isSource)
        _loop.removeSource(*this);
}

void AddressOpener::open(const std::string& address, Callback<> refused)
{
    const auto hasScheme = [&](std::string_view scheme) { return address.starts_with(scheme); };
    const bool isKnownKind = std::ranges::any_of(std::array{"http://", "https://", "mailto:"}, hasScheme);
    if (!isKnownKind || _handlerMissing || (_launches && !launch(address, refused))) {
        _loop.post(std::move(refused));
        return;
    }
    _opened.push_back(address);
}

bool AddressOpener::launch(const std::string& address, Callback<>& refused)
{
    std::vector<std::string> environment = environmentForPrograms();
    std::vector<char*> variables;
    for (std::string& variable : environment)
        variables.push_back(variable.data());
    variables.push_back(nullptr);
    std::string opener = OPENER;
    std::string argument = address;
    const std::array<char*, 3> arguments{opener.data(), argument.data(), nullptr};

    // The opener and what it starts get the signals as a program expects them, not as this one's threads have them,
    // and none of the game's files, sockets or pipes.
    posix_spawnattr_t attributes{};
    posix_spawnattr_init(&attributes);
    sigset_t signals{};
    sigemptyset(&signals);
    posix_spawnattr_setsigmask(&attributes, &signals);
    for (const int signal : {SIGPIPE, SIGTERM, SIGINT, SIGHUP, SIGCHLD})
        sigaddset(&signals, signal);
    posix_spawnattr_setsigdefault(&attributes, &signals);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    posix_spawn_file_actions_t files{};
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addclosefrom_np(&files, FIRST_UNSHARED_DESCRIPTOR);

    pid_t program = -1;
    const int error = posix_spawnp(&program, OPENER, &files, &attributes, arguments.data(), variables.data());
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attributes);
    if (error != 0)
        return false;

    const long ticket = _nextTicket++;
    _waiting.push_back({.ticket = ticket, .refused = std::move(refused)});
    if (!std::exchange(_isSource, true))
        _loop.addSource(*this);
    // The opener may run as long as the program that it starts, so it is awaited on a thread of its own.
    std::thread([program, ticket, outcomes = _outcomes] {
        const bool succeeded = hasSucceeded(program);
        const std::lock_guard lock(outcomes->mutex);
        outcomes->ended.emplace_back(ticket, succeeded);
    }).detach();
    return true;
}

bool AddressOpener::poll()
{
    std::vector<std::pair<long, bool>> ended;
    {
        const std::lock_guard lock(_outcomes->mutex);
        ended.swap(_outcomes->ended);
    }
    for (const auto& [ticket, succeeded] : ended) {
        const auto waiting = std::ranges::find(_waiting, ticket, &Waiting::ticket);
        if (waiting == _waiting.end())
            continue;
        const Callback<> refused = std::move(waiting->refused);
        _waiting.erase(waiting);
        if (!succeeded)
            _loop.turn([&] { refused(); });
    }
    if (_waiting.empty() && std::exchange(_isSource, false))
        _loop.removeSource(*this);
    return !ended.empty();
}

} // namespace tarrowind
