#include "FrameMeter.h"
#include "Measurements.h"
#include "Play.h"
#include "platform/Platform.h"
#include "platform/Window.h"
#include "support/driver/BattleRoadSteps.h"

#include <GLES3/gl3.h>
#include <sys/resource.h>

namespace tarrowind {
namespace {

/// The most that the process has had resident so far.
double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) * 1024 / 1e6;
}

void showEmptyWindow()
{
    Platform platform;
    Window& window = platform.window();
    glClear(GL_COLOR_BUFFER_BIT);
    window.present();
    glFinish();
}

} // namespace

void peakMemory(benchmark::State& state)
{
    showEmptyWindow();
    const double emptyWindow = peakMegabytes();
    state.counters["emptyWindowMB"] = emptyWindow;

    Driver game;
    startAsShipped(game);
    const FrameMeter drawing(game);
    dragAroundTheMap(game);
    state.counters["mapMB"] = peakMegabytes() - emptyWindow;

    enterLocation(game, BOSS_LOCATION);
    fightUntilScene(game);
    state.counters["mapAndBattleMB"] = peakMegabytes() - emptyWindow;
}

} // namespace tarrowind
