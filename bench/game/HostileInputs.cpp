// What the game spends on a hostile player's state or client configuration, beside an honest one: each is taken in
// a process of its own, which tells its hold of the game thread and its peak memory.

#include "Measurements.h"
#include "game/clocks/GameClock.h"
#include "game/features/startup/ParseClientConfigAsyncTask.h"
#include "game/model/SmallWorld.h"
#include "game/model/content/GameContent.h"
#include "game/model/player/GamePlayer.h"
#include "game/model/player/PlayerStateBounds.h"
#include "platform/Platform.h"
#include "proto/Operations.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <functional>

namespace tarrowind {
namespace {

struct Taken {
    double milliseconds = 0;
    double peakMegabytes = 0;
};

/// Runs `take` in a child process made from this one, which has no other thread yet.
Taken inAChild(const std::function<void()>& prepare, const std::function<void()>& take)
{
    std::array<int, 2> pipe{};
    if (::pipe(pipe.data()) != 0)
        throw std::runtime_error("No pipe for the child");
    const pid_t pid = fork();
    if (pid < 0)
        throw std::runtime_error("Cannot fork");
    if (pid == 0) {
        close(pipe[0]);
        prepare();
        const auto start = std::chrono::steady_clock::now();
        take();
        const double milliseconds =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        _exit(write(pipe[1], &milliseconds, sizeof milliseconds) == sizeof milliseconds ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    close(pipe[1]);
    Taken taken;
    const bool read = ::read(pipe[0], &taken.milliseconds, sizeof taken.milliseconds) == sizeof taken.milliseconds;
    close(pipe[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (!read || !WIFEXITED(status) || WEXITSTATUS(status) != EXIT_SUCCESS)
        throw std::runtime_error("The child failed");
    taken.peakMegabytes = static_cast<double>(usage.ru_maxrss) * 1024 / 1e6;
    return taken;
}

void prepareContent()
{
    new Platform;
    (new GameContent)->updateContent(smallworld::content());
    (new GameClock)->syncWithServerTime(1.5e12);
}

/// As a sync reply's state is taken: decoded, weighed and, within its bounds, built.
void takeState(const std::string& bytes)
{
    try {
        const auto state = proto::decode<proto::PlayerStateTO>(bytes);
        checkPlayerStateBounds(state, ContentCounts::ofStore());
        benchmark::DoNotOptimize(make<GamePlayer>(state, GamePlayer::Role::Display));
    } catch (const proto::DecodeError&) {
    } catch (const PlayerStateTooLarge&) {
    }
}

/// Some hundreds of heroes, four teams of four.
std::string honestState()
{
    auto state = smallworld::player();
    auto& profile = *state.profile;
    profile.cards.clear();
    for (int id = 1; id <= 400; ++id)
        profile.cards.push_back({id, "squire", 1});
    profile.teamEntries.clear();
    for (int team = 0; team < 4; ++team)
        profile.teamEntries.push_back({team, {4 * team + 1, 4 * team + 2, 4 * team + 3, 4 * team + 4}});
    return proto::encode(state);
}

std::string hostileState(const std::string& kind)
{
    auto state = smallworld::player();
    auto& profile = *state.profile;
    if (kind == "cards") {
        profile.cards.resize(1'000'000);
    } else if (kind == "teams") {
        profile.teamEntries.resize(4);
        for (auto& team : profile.teamEntries)
            team.teamCardIds.assign(3'000'000, 1);
    } else {
        profile.tarotIds.assign(3'000'000, "t");
    }
    return proto::encode(state);
}

} // namespace

void hostileInputs(benchmark::State& state)
{
    const auto measureState = [&](const std::string& name, const std::string& bytes, const Taken& honest) {
        const Taken taken = inAChild(prepareContent, [&] { takeState(bytes); });
        state.counters[name + "Ms"] = taken.milliseconds;
        state.counters[name + "ExtraMB"] = taken.peakMegabytes - honest.peakMegabytes;
    };
    const std::string honestBytes = honestState();
    const Taken honest = inAChild(prepareContent, [&] { takeState(honestBytes); });
    state.counters["honestStateMs"] = honest.milliseconds;
    for (const char* kind : {"cards", "teams", "tarots"})
        measureState(std::string(kind) + "State", hostileState(kind), honest);

    // A configuration of the most bytes that are read, nested all the way, beside a real one.
    const std::string real = R"({"gateways": [{"clientVersion": "1.0", "host": "localhost"}], "ports": [9000]})";
    const std::string nested =
        R"({"deep": )" + std::string(ParseClientConfigAsyncTask::MAX_SIZE - 32, '[') + R"(, "ports": [9000]})";
    const auto read = [](const std::string& text) {
        return [&text] { benchmark::DoNotOptimize(ParseClientConfigAsyncTask::readClientConfig(text)); };
    };
    const Taken honestConfig = inAChild([] { new Platform; }, read(real));
    const Taken nestedConfig = inAChild([] { new Platform; }, read(nested));
    state.counters["honestConfigMs"] = honestConfig.milliseconds;
    state.counters["nestedConfigMs"] = nestedConfig.milliseconds;
    state.counters["nestedConfigExtraMB"] = nestedConfig.peakMegabytes - honestConfig.peakMegabytes;
}

} // namespace tarrowind
