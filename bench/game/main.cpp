/*
 * Sets quiet defaults for picture and sound, then either measures one start or registers the cases
 * and hands the arguments to runCases.
 */
#include "Measurements.h"
#include "Program.h"

#include <cstdlib>
#include <string_view>

int main(int argc, char** argv)
{
    using namespace tarrowind;
    // The final 0 keeps a value that the environment already holds, so a caller can still choose
    // another driver.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    // Taken only as the sole argument; no case is registered then.
    if (argc == 2 && std::string_view(argv[1]).starts_with("--one-start="))
        return oneStart(std::string(argv[1]).substr(std::string_view("--one-start=").size()));

    addOnce("peakMemory", peakMemory);
    addOnce("framesOfAFullBattle", framesOfAFullBattle);
    addOnce("framesOfTheDraggedMap", framesOfTheDraggedMap);
    addOnce("framesOfMenuScreens", framesOfMenuScreens);
    addOnce("idleMenuScreens", idleMenuScreens);
    addOnce("loadingPacks", loadingPacks);
    addOnce("undrawnBattle", undrawnBattle);
    addOnce("stillScreens", stillScreens);
    addOnce("startUp", startUp);
    addOnce("hostileInputs", hostileInputs);
    addOnce("hostilePacks", hostilePacks);

    return runCases(argc, argv);
}
