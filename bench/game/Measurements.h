#pragma once

#include <benchmark/benchmark.h>

#include <string>

/// Measurements of the real game, played through the driver. Each plays once and reports through its counters;
/// docs/performance.md gives the method.
namespace tarrowind {

/// Needs a process in which nothing else has run.
void peakMemory(benchmark::State& state);

void framesOfAFullBattle(benchmark::State& state);
void framesOfTheDraggedMap(benchmark::State& state);
void framesOfMenuScreens(benchmark::State& state);
void idleMenuScreens(benchmark::State& state);
void loadingPacks(benchmark::State& state);
void undrawnBattle(benchmark::State& state);
void stillScreens(benchmark::State& state);
void startUp(benchmark::State& state);
/// Makes processes of its own, so it needs one in which no other thread has started.
void hostileInputs(benchmark::State& state);
/// Packs made to cost much within the bounds of each piece, against the sample pack, each case in turn.
void hostilePacks(benchmark::State& state);

/// One start of the game in this process, for `startUp`: "returning" or "new". Prints its figures.
int oneStart(const std::string& player);

} // namespace tarrowind
