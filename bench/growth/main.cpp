#include "Growth.h"
#include "Program.h"

#include <cstdlib>

int main(int argc, char** argv)
{
    using namespace tarrowind;
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);

    // Each measures in processes of its own, which need one in which no other thread has started.
    addOnce("content", contentGrowth);
    addOnce("state", stateGrowth);
    addOnce("mails", mailGrowth);
    addOnce("leaderboards", leaderboardGrowth);
    addOnce("leaderboardWins", leaderboardWinGrowth);
    addOnce("arena", arenaGrowth);
    addOnce("shop", shopGrowth);
    addOnce("configuration", configurationGrowth);
    addOnce("unpacking", unpackingGrowth);
    addOnce("loading", loadingGrowth);
    addOnce("news", newsGrowth);

    return runCases(argc, argv);
}
