#pragma once

#include <benchmark/benchmark.h>

#include <functional>

/// Walks over what comes from outside, each taken at a size and at sixteen times it, where a bound of the content or
/// of a reply lies, and timed on the processor within one run. docs/performance.md gives the method.
namespace tarrowind {

/// How far apart the two sizes of each walk are.
inline constexpr int GROWTH = 16;

/// The median, over `times` runs of `work`, of the processor time that this thread spent in it, in milliseconds.
double threadMs(int times, const std::function<void()>& work);
/// The same for the whole process, for work that other threads do.
double processMs(int times, const std::function<void()>& work);

/// Reports what the walk, made by `measure` at a multiple of its smaller size, costs at 1 and at `factor`.
void reportWalk(benchmark::State& state, const std::function<double(int factor)>& measure, int factor = GROWTH);

void longReply(benchmark::State& state);
void gameReply(benchmark::State& state);
void whereToFind(benchmark::State& state);
void evolveOpening(benchmark::State& state);
void evolvePick(benchmark::State& state);
void evolveOverPick(benchmark::State& state);
void settledWins(benchmark::State& state);
void packDownload(benchmark::State& state);

} // namespace tarrowind
