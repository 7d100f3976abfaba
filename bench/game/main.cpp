#include "Measurements.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    using namespace tarrowind;
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);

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
    add("idleMenuScreens", idleMenuScreens);
    add("loadingPacks", loadingPacks);
    add("undrawnBattle", undrawnBattle);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    // The driver fails on an error report here as in a test: the figures of a broken game mean nothing.
    return testing::UnitTest::GetInstance()->ad_hoc_test_result().Failed() ? EXIT_FAILURE : EXIT_SUCCESS;
}
