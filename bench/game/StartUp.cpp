/*
 * Measures how long the game takes to reach its first screen, for a returning player and a new
 * one. startUp() runs this same program again for each start, and the child, in oneStart(),
 * launches the game under a StartWatch and prints one line of figures. The parent finds that line
 * by a regular expression, so the printed names and the pattern must change together.
 */
#include "Measurements.h"
#include "Samples.h"
#include "engine/ui/controls/TextInput.h"
#include "game/core/GameMonitor.h"
#include "platform/Loop.h"
#include "platform/Platform.h"
#include "platform/sound/SoundOutput.h"
#include "support/driver/Driver.h"

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <regex>

namespace tarrowind {
namespace {

// An odd number, so the median is a real reading: by nearest rank, the fifth of nine.
constexpr int STARTS = 9;

/// Times one start of the game from the making of its platform, and the longest wait between two frames after the
/// first. Real time, with every frame drawn by the software driver.
class StartWatch : public Owner {
public:
    explicit StartWatch(Driver& game, std::function<bool()> isThere) : _game(game), _isThere(std::move(isThere)) {}

    // The clock starts before the launch, so the launch counts in the duration. duration() may be
    // asked only after this has returned, since `_end` is empty until the screen is there.
    void run()
    {
        _start = wallTime();
        _game.launch();
        _game.loop().frame.add(*this, [this] { onFrame(); });
        _game.waitUntil("the first screen", [this] { return _end.has_value(); });
    }

    double duration() const { return *_end - _start; }
    double longestPause() const { return _longestPause; }

private:
    void onFrame()
    {
        const double now = wallTime();
        // The first frame has none before it, so the wait for it is no pause. Frames at 100, 116
        // and 180 ms give a longest pause of 64.
        if (_lastFrame)
            _longestPause = std::max(_longestPause, now - *_lastFrame);
        _lastFrame = now;
        // Set once, at the first frame that finds the screen; later frames leave it alone.
        if (!_end && _isThere())
            _end = now;
    }

    Driver& _game;
    std::function<bool()> _isThere;
    double _start = 0;
    std::optional<double> _end;
    std::optional<double> _lastFrame;
    double _longestPause = 0;
};

void prepare(Driver& game)
{
    game.settings.timeMode = TimeMode::Real;
    game.settings.decodeImagesWhenDrawn = false;
    game.preparePlatform = [](Platform& platform) { platform.sound().mixIntoMemory(); };
}

/// Runs this program again for one start, as a launch is a new process: no font, shader or cache is warm.
std::pair<double, double> startInNewProcess(const std::string& player)
{
    const auto self = std::filesystem::read_symlink("/proc/self/exe");
    const std::string command = self.string() + " --one-start=" + player + " 2>/dev/null";
    // pclose as the deleter closes the stream and waits for the child, also when the parsing below
    // throws.
    std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);
    if (!output)
        throw std::runtime_error("Cannot run " + command);
    std::string text;
    std::array<char, 512> buffer{};
    while (const std::size_t read = fread(buffer.data(), 1, buffer.size(), output.get()))
        text.append(buffer.data(), read);
    std::smatch match;
    // Searches anywhere in the text, so other output around the figures does no harm.
    if (!std::regex_search(text, match, std::regex("startUp=([0-9.]+) longestPause=([0-9.]+)")))
        throw std::runtime_error("A start gave no figures: " + text);
    return {std::stod(match[1]), std::stod(match[2])};
}

} // namespace

int oneStart(const std::string& player)
{
    // Declared before the watch, which keeps a reference to it and so must be destroyed first.
    Driver game;
    prepare(game);
    std::unique_ptr<StartWatch> watch;
    // Any name other than "returning" is measured as a new player, whose first screen is known by
    // its text input.
    if (player == "returning") {
        game.installAccount("all");
        game.installArt();
        watch = std::make_unique<StartWatch>(game, [] { return GameMonitor::currentSceneName() == "GAME_MENU"; });
    } else {
        watch = std::make_unique<StartWatch>(game, [&game] { return game.find<TextInput>() != nullptr; });
    }
    watch->run();
    std::cout << "startUp=" << watch->duration() << " longestPause=" << watch->longestPause() << std::endl;
    return 0;
}

void startUp(benchmark::State& state)
{
    for (const std::string player : {"returning", "new"}) {
        Samples durations;
        Samples pauses;
        for (int round = 0; round < STARTS; ++round) {
            const auto [duration, pause] = startInNewProcess(player);
            durations.add(duration);
            pauses.add(pause);
        }
        state.counters[player + "Ms"] = durations.median();
        state.counters[player + "LeastMs"] = durations.least();
        state.counters[player + "MostMs"] = durations.most();
        // The median over the starts, each giving the longest pause of its own run.
        state.counters[player + "LongestPauseMs"] = pauses.median();
    }
}

} // namespace tarrowind
