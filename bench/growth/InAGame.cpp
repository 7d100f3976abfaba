/*
 * Measures what a case costs in a child process and turns the figures at several sizes into
 * counters. GrownServer writes a world to a folder, serves it from there and points the game to it
 * through an overridden client configuration, which has to be in place before the game launches.
 */
#include "Growth.h"
#include "Meters.h"
#include "base/Files.h"
#include "devserver/DevServer.h"
#include "platform/Platform.h"
#include "platform/net/Network.h"
#include "platform/sound/SoundOutput.h"
#include "proto/Codec.h"
#include "support/driver/Driver.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

namespace tarrowind {

Growth inAGame(const std::function<void(Driver&)>& setUp, const std::function<void(Driver&)>& take)
{
    const auto figures = figuresOfAChild([&] {
        Growth growth;
        {
            Driver game;
            // As a player's game runs: its pictures decoded by workers, its sounds mixed.
            game.settings.decodeImagesWhenDrawn = false;
            game.preparePlatform = [](Platform& platform) { platform.sound().mixIntoMemory(); };
            setUp(game);
            // Without this and the reset of the peak below, the pauses and memory of `setUp` could
            // hide what `take` costs.
            game.forgetPauses();
            const double before = resetPeakMegabytes();
            take(game);
            growth.memoryMB = residentMegabytes("VmHWM") - before;
            // Launches are timed apart from the pauses between frames, so the longer of the two
            // counts.
            growth.holdMs = std::max(game.longestPause().work, game.longestLaunch().work);
        }
        // The game is already destroyed here, so a failure recorded during its teardown counts
        // too.
        if (testing::UnitTest::GetInstance()->ad_hoc_test_result().Failed())
            throw std::runtime_error("The game reported an error");
        // The caller reads these back by index: the hold first, then the memory.
        return std::vector{growth.holdMs, growth.memoryMB};
    });
    return {.holdMs = figures.at(0), .memoryMB = figures.at(1)};
}

void reportGrowth(benchmark::State& state, int factor, const std::function<Growth(int factor)>& measure)
{
    const Growth honest = measure(1);
    const Growth grown = measure(factor);
    state.counters["factor"] = factor;
    state.counters["honestHoldMs"] = honest.holdMs;
    state.counters["grownHoldMs"] = grown.holdMs;
    state.counters["honestMB"] = honest.memoryMB;
    state.counters["grownMB"] = grown.memoryMB;
}

void reportStartGrowth(benchmark::State& state, int factor, const std::function<Growth(int factor)>& measure)
{
    // The input's own part at its honest size is the difference of two peaks of the whole game, each of which reads a
    // megabyte or so either way from one launch to the next: each size's figures are the medians of a few launches.
    constexpr int LAUNCHES = 3;
    // Holds and memories are sorted apart, so the two medians may come from different launches.
    // Peaks of 212, 210 and 215 give 212.
    const auto median = [&measure](int size) {
        std::vector<double> holds;
        std::vector<double> memories;
        for (int launch = 0; launch < LAUNCHES; ++launch) {
            const Growth growth = measure(size);
            holds.push_back(growth.holdMs);
            memories.push_back(growth.memoryMB);
        }
        std::ranges::sort(holds);
        std::ranges::sort(memories);
        return Growth{.holdMs = holds[LAUNCHES / 2], .memoryMB = memories[LAUNCHES / 2]};
    };
    const Growth honest = median(1);
    const Growth twice = median(2);
    const Growth grown = median(factor);
    // With peaks of 300 at size 1 and 310 at size 2, the input's share is 10 and the game's 290; a
    // peak of 460 at `factor` then reports 170 as grownMB.
    const double game = honest.memoryMB - (twice.memoryMB - honest.memoryMB);
    state.counters["factor"] = factor;
    state.counters["honestHoldMs"] = honest.holdMs;
    state.counters["grownHoldMs"] = grown.holdMs;
    state.counters["gameMB"] = game;
    state.counters["honestMB"] = honest.memoryMB - game;
    state.counters["grownMB"] = grown.memoryMB - game;
}

void expectArrived(const std::string& what, std::size_t count, std::size_t sent)
{
    // Only a shortfall throws; holding more than was sent passes.
    if (count < sent)
        throw std::runtime_error("The game holds " + std::to_string(count) + " " + what + " of the " +
                                 std::to_string(sent) + " sent");
}

std::string copyName(std::string_view name, int copy)
{
    // "gem" and 2 give "gemCopy2". The same pair gives the same name each time, so lists that
    // refer to a copied row can be renamed to match it.
    return std::string(name) + "Copy" + std::to_string(copy);
}

ServedWorld ServedWorld::sample()
{
    const auto folder = executableDirectory() / "content";
    return {.content = proto::decode<proto::GameContentTO>(asText(readWholeFile(folder / "gameContent.bin"))),
            .server = proto::decode<proto::ServerWorld>(asText(readWholeFile(folder / "serverWorld.bin")))};
}

// The process id in the path keeps the worlds of processes running side by side apart.
GrownServer::GrownServer(Driver& game, const ServedWorld& world)
    : _game(game), _folder(executableDirectory() / "grown-worlds" / std::to_string(getpid()))
{
    replaceFile(_folder / "gameContent.bin", asBytes(proto::encode(world.content)));
    replaceFile(_folder / "serverWorld.bin", asBytes(proto::encode(world.server)));
    // The server is handed only the folder, so both files are written first. Its clock holds a
    // reference to the driver, which must outlive it.
    _server = std::make_unique<devserver::DevServer>(devserver::DevServerOptions{
        .game = {.contentFolder = _folder, .clock = [&game] { return game.server().now(); }}});
    // The port is known only once the server exists.
    const std::string configuration =
        R"({"iOS": {"gateways": [{"version": "1.0.0", "environmentName": "dev", "url": "127.0.0.1"}]}, "ports": [)" +
        std::to_string(_server->port()) + "]}";
    game.host().overrideHttp(CONFIG_PATH, 200, configuration, 100);
}

GrownServer::~GrownServer()
{
    // Taking the error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
}

void GrownServer::installAccount(const std::string& preset)
{
    _game.installAccountKey(_server->game().createAccount(preset, "Ada"));
}

void GrownServer::launch()
{
    _game.installArt();
    _game.launch();
    // The peers count as idle only when both this server and the driver's file host are. The check
    // captures `this`, so the game has to quit before this object goes.
    _game.platform().network().setPeerIdleCheck(
        [this] { return _game.asServer([this] { return _server->isIdle() && _game.host().isIdle(); }); });
}

devserver::GameServer& GrownServer::server()
{
    return _server->game();
}

} // namespace tarrowind
