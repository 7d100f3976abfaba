#include "game/application/Game.h"
#include "platform/CommandLine.h"
#include "platform/Loop.h"
#include "platform/Platform.h"
#include "platform/ProcessEnvironment.h"

int main(int argc, char** argv)
{
    // First, as it changes the environment, which no other thread may read meanwhile.
    tarrowind::keepLibrariesFromStartingPrograms();
    return tarrowind::runProgram(argc, argv, [](tarrowind::Platform& platform) {
        const tarrowind::Game game(platform);
        platform.loop().run();
    });
}
