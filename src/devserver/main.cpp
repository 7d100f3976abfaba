// The development server as a program. See docs/devserver.md.

#include "base/Random.h"
#include "devserver/DevServer.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>

// The options hold their defaults before CLI11 binds to them, so a flag left out keeps the value
// set here.
int main(int argc, char* argv[])
{
    using namespace tarrowind;
    devserver::DevServerOptions options{.port = 8471, .httpPort = 8470};
    options.game.seed = Random::freshSeed();
    options.game.log = [](const std::string& problem) { std::cerr << problem << '\n'; };

    CLI::App app("The game server and file host of Tarrowind, for development. Listens on loopback only.");
    app.option_defaults()->always_capture_default();
    app.add_option("--port", options.port, "The game port; 0 picks a free one")->check(CLI::Range(0, 65535));
    app.add_option("--http-port", options.httpPort, "The HTTP port; 0 picks a free one")->check(CLI::Range(0, 65535));
    app.add_option("--data-dir", options.game.dataFolder, "Where accounts are kept; without it, in memory");
    app.add_option("--preset", options.game.preset, "What new accounts start as: new, mid or all");
    // The seed was already drawn above, so without the flag each run plays differently; the help
    // shows "random" instead of that number.
    app.add_option("--seed", options.game.seed, "Decides drops, draws and gambles")->default_str("random");
    CLI11_PARSE(app, argc, argv);

    // Blocked before any thread starts, so that only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Threads created from here on inherit this mask. A signal delivered to an unmasked thread
    // would end the process by default, without running the server's destructor.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        const devserver::DevServer server(options);
        // The ports come from the server, since a 0 in the options leaves the choice to it.
        // std::endl flushes, so a program reading a pipe sees the line before this thread sleeps.
        std::cout << "Ready: file host " << server.httpUrl() << " game port " << server.port() << std::endl;
        int received = 0;
        sigwait(&stopSignals, &received);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "tarrowind-devserver: " << error.what() << '\n';
        return 1;
    }
}
