#pragma once

#include <benchmark/benchmark.h>
#include <gtest/gtest.h>

#include <cstdlib>

/// What each benchmark program of the game does around its cases.
namespace tarrowind {

/// Adds a case that measures itself once, in seconds: each case plays a game, which a second round would only repeat.
inline void addOnce(const char* name, void (*measure)(benchmark::State&))
{
    const auto once = [measure](benchmark::State& state) {
        for ([[maybe_unused]] auto round : state)
            measure(state);
    };
    benchmark::RegisterBenchmark(name, once)->Iterations(1)->Unit(benchmark::kSecond);
}

/// Runs the cases added. The driver fails on an error report here as in a test: the figures of a broken game mean
/// nothing.
inline int runCases(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return testing::UnitTest::GetInstance()->ad_hoc_test_result().Failed() ? EXIT_FAILURE : EXIT_SUCCESS;
}

} // namespace tarrowind
