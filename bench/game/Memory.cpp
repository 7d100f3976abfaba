#include "Measurements.h"
#include "Play.h"
#include "devserver/DevServer.h"
#include "platform/Loop.h"
#include "platform/Platform.h"
#include "platform/Window.h"
#include "platform/sound/SoundOutput.h"
#include "support/driver/BattleRoadSteps.h"
#include "support/driver/Driver.h"

#include <GLES3/gl3.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>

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

/// The development server in a process of its own, which ends with this.
class ServerProcess {
public:
    /// Must be made before the process has any other thread.
    ServerProcess()
    {
        std::array<int, 2> pipe{};
        if (::pipe(pipe.data()) != 0)
            throw std::runtime_error("No pipe for the server");
        _pid = fork();
        if (_pid < 0)
            throw std::runtime_error("Cannot start the server");
        if (_pid == 0) {
            close(pipe[0]);
            serve(pipe[1]);
        }
        close(pipe[1]);
        std::string text;
        std::array<char, 512> buffer{};
        for (ssize_t read = 0; (read = ::read(pipe[0], buffer.data(), buffer.size())) > 0;)
            text.append(buffer.data(), std::size_t(read));
        close(pipe[0]);
        std::istringstream lines(text);
        if (!std::getline(lines, _address.fileHost) || !std::getline(lines, _address.artVersion) ||
            !std::getline(lines, _accountKey))
            throw std::runtime_error("The server did not start");
    }

    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    ~ServerProcess()
    {
        kill(_pid, SIGTERM);
        waitpid(_pid, nullptr, 0);
    }

    const Driver::RemoteServer& address() const { return _address; }
    const std::string& accountKey() const { return _accountKey; }

private:
    /// Tells where it is and the key of an account that has everything, then serves until it is ended.
    [[noreturn]] static void serve(int pipe)
    {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        devserver::DevServer server;
        const std::string text =
            server.httpUrl() + '\n' + server.artVersion() + '\n' + server.game().createAccount("all", "Ada") + '\n';
        if (write(pipe, text.data(), text.size()) != ssize_t(text.size()))
            _exit(EXIT_FAILURE);
        close(pipe);
        for (;;)
            pause();
    }

    pid_t _pid = 0;
    Driver::RemoteServer _address;
    std::string _accountKey;
};

} // namespace

void peakMemory(benchmark::State& state)
{
    const ServerProcess server;
    showEmptyWindow();
    const double emptyWindow = peakMegabytes();
    state.counters["emptyWindowMB"] = emptyWindow;

    // On real time, which a server of another process keeps. The display draws every frame.
    Driver game(server.address());
    game.settings.decodeImagesWhenDrawn = false;
    game.preparePlatform = [](Platform& platform) { platform.sound().mixIntoMemory(); };
    game.installAccountKey(server.accountKey());
    game.installArt();
    game.launch();
    // No display paces an offscreen window, so the driver would queue frames, and their memory, by the dozen.
    Scope finishing;
    game.loop().frame.add(finishing, [] { glFinish(); });
    game.waitForScene("GAME_MENU");
    dragAroundTheMap(game);
    state.counters["mapMB"] = peakMegabytes() - emptyWindow;

    enterLocation(game, BOSS_LOCATION);
    fightUntilScene(game);
    state.counters["mapAndBattleMB"] = peakMegabytes() - emptyWindow;
}

} // namespace tarrowind
