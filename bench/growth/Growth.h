#pragma once

#include "proto/GameContent.h"
#include "proto/World.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

/// How the game's costs grow with what comes from outside: each input taken at its honest size and at a multiple of
/// it, through the game's own path. docs/performance.md gives the method.
namespace tarrowind {

class Driver;

namespace devserver {
class DevServer;
class GameServer;
} // namespace devserver

/// The multiple of an honest input that each row takes, where its bounds let so much in.
inline constexpr int GROWTH = 16;

/// Where the file host serves the client configuration.
inline constexpr char CONFIG_PATH[] = "/clientconfig/clientConfig.json";

/// What an input cost the game at one size: the longest that the game's thread worked between two frames while it was
/// taken, and how far the peak of the process's memory rose above what it held before.
struct Growth {
    double holdMs = 0;
    double memoryMB = 0;
};

/// Plays `setUp` and then `take` in a game on virtual time, in a child process made from this one, which must have no
/// other thread yet. Only `take` is measured. An error report of the game fails it, as it does a test.
Growth inAGame(const std::function<void(Driver&)>& setUp, const std::function<void(Driver&)>& take);

/// Reports what the input, made by `measure` at a multiple of its honest size, costs at 1 and at `factor`.
void reportGrowth(benchmark::State& state, int factor, const std::function<Growth(int factor)>& measure);

/// The same for an input that comes with the start, whose figure of memory holds the whole game's too: the input's
/// own part at its honest size is taken as what a second share of it adds, and at `factor` as that and what the shares
/// beyond the first add, so that the game's own memory, the same in each launch, falls out. Each size's figures are the
/// medians of three launches.
void reportStartGrowth(benchmark::State& state, int factor, const std::function<Growth(int factor)>& measure);

/// The sample world as the development server holds it.
struct ServedWorld {
    proto::GameContentTO content;
    proto::ServerWorld server;

    static ServedWorld sample();
};

/// A game server of its own that serves `world`, on the clock of the driver's server; the driver's file host points
/// the game to it. Make it before the game launches.
class GrownServer {
public:
    GrownServer(Driver& game, const ServedWorld& world);
    GrownServer(const GrownServer&) = delete;
    GrownServer& operator=(const GrownServer&) = delete;
    ~GrownServer();

    /// Gives the device an account of this preset, made on this server.
    void installAccount(const std::string& preset);
    /// Launches the game, which then waits for this server as it does for the driver's.
    void launch();
    devserver::GameServer& server();

private:
    Driver& _game;
    std::filesystem::path _folder;
    std::unique_ptr<devserver::DevServer> _server;
};

/// Copies each entry of `rows` until there are `factor` times as many, each copy renamed by `rename`.
template <class Rows, class Rename>
void grow(Rows& rows, int factor, const Rename& rename)
{
    const Rows originals = rows;
    for (int copy = 1; copy < factor; ++copy) {
        for (auto row : originals) {
            rename(row, copy);
            rows.push_back(std::move(row));
        }
    }
}

/// Throws unless the game holds at least as many of what was grown as it was sent: a figure of an input that did not
/// arrive would mean nothing.
void expectArrived(const std::string& what, std::size_t count, std::size_t sent);

/// A name for the copy of what is named `name`.
std::string copyName(std::string_view name, int copy);

void contentGrowth(benchmark::State& state);
void shopGrowth(benchmark::State& state);
void leaderboardGrowth(benchmark::State& state);
void leaderboardWinGrowth(benchmark::State& state);
void arenaGrowth(benchmark::State& state);
void stateGrowth(benchmark::State& state);
void mailGrowth(benchmark::State& state);
void configurationGrowth(benchmark::State& state);
void newsGrowth(benchmark::State& state);
void unpackingGrowth(benchmark::State& state);
void loadingGrowth(benchmark::State& state);

} // namespace tarrowind
