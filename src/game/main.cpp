#include "game/application/Game.h"
#include "platform/CommandLine.h"
#include "platform/Loop.h"
#include "platform/Platform.h"

int main(int argc, char** argv)
{
    return tarrowind::runProgram(argc, argv, [](tarrowind::Platform& platform) {
        const tarrowind::Game game(platform);
        platform.loop().run();
    });
}
