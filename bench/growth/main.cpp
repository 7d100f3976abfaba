#include "Growth.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    using namespace tarrowind;
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);

    // Each measures in processes of its own, which need one in which no other thread has started.
    const auto add = [](const char* name, void (*measure)(benchmark::State&)) {
        const auto once = [measure](benchmark::State& state) {
            for ([[maybe_unused]] auto round : state)
                measure(state);
        };
        benchmark::RegisterBenchmark(name, once)->Iterations(1)->Unit(benchmark::kSecond);
    };
    add("content", contentGrowth);
    add("state", stateGrowth);
    add("mails", mailGrowth);
    add("leaderboards", leaderboardGrowth);
    add("arena", arenaGrowth);
    add("shop", shopGrowth);
    add("configuration", configurationGrowth);
    add("unpacking", unpackingGrowth);
    add("loading", loadingGrowth);
    add("news", newsGrowth);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return testing::UnitTest::GetInstance()->ad_hoc_test_result().Failed() ? EXIT_FAILURE : EXIT_SUCCESS;
}
