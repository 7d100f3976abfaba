#include "Measurements.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

int main(int argc, char** argv)
{
    using namespace tarrowind;
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    if (argc == 2 && std::string_view(argv[1]).starts_with("--one-start="))
        return oneStart(std::string(argv[1]).substr(std::string_view("--one-start=").size()));

    const auto add = [](const char* name, void (*measure)(benchmark::State&)) {
        const auto once = [measure](benchmark::State& state) {
            for ([[maybe_unused]] auto round : state)
                measure(state);
        };
        benchmark::RegisterBenchmark(name, once)->Iterations(1)->Unit(benchmark::kSecond);
    };
    add("peakMemory", peakMemory);
    add("framesOfAFullBattle", framesOfAFullBattle);
    add("framesOfTheDraggedMap", framesOfTheDraggedMap);
    add("framesOfMenuScreens", framesOfMenuScreens);
    add("idleMenuScreens", idleMenuScreens);
    add("loadingPacks", loadingPacks);
    add("undrawnBattle", undrawnBattle);
    add("stillScreens", stillScreens);
    add("startUp", startUp);
    add("hostileInputs", hostileInputs);
    add("hostilePacks", hostilePacks);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    // The driver fails on an error report here as in a test: the figures of a broken game mean nothing.
    return testing::UnitTest::GetInstance()->ad_hoc_test_result().Failed() ? EXIT_FAILURE : EXIT_SUCCESS;
}
