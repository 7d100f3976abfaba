/*
 * Times walks at two sizes and leaves both costs as counters, to be read against the factor
 * between them. A walk calls reportWalk, whose `measure` can use threadMs or processMs; both take
 * the median of clock differences in medianMs.
 */
#include "Program.h"
#include "Walks.h"

#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace tarrowind {
namespace {

// `times` must be at least 1, as the middle span is read unconditionally. Five runs give index 2,
// the third smallest; an even count gives the upper of the two middle spans.
double medianMs(int times, const std::function<void()>& work, const std::function<double()>& clock)
{
    std::vector<double> spans;
    for (int run = 0; run < times; ++run) {
        const double start = clock();
        work();
        spans.push_back(clock() - start);
    }
    std::ranges::nth_element(spans, spans.begin() + times / 2);
    return spans[static_cast<std::size_t>(times / 2)];
}

double threadClockMs()
{
    timespec now{};
    // This clock stands still while the thread sleeps or blocks, so waiting for a peer costs
    // nothing.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double processClockMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

} // namespace

double threadMs(int times, const std::function<void()>& work)
{
    return medianMs(times, work, threadClockMs);
}

double processMs(int times, const std::function<void()>& work)
{
    return medianMs(times, work, processClockMs);
}

void reportWalk(benchmark::State& state, const std::function<double(int factor)>& measure, int factor)
{
    state.counters["factor"] = factor;
    state.counters["smallMs"] = measure(1);
    // With a factor of 16, linear work costs about 16 times `smallMs`, quadratic work about 256
    // times.
    state.counters["largeMs"] = measure(factor);
}

} // namespace tarrowind

int main(int argc, char** argv)
{
    using namespace tarrowind;
    // The last argument, 0, keeps a value that the environment already sets.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);

    addOnce("longReply", longReply);
    addOnce("gameReply", gameReply);
    addOnce("whereToFind", whereToFind);
    addOnce("evolveOpening", evolveOpening);
    addOnce("evolvePick", evolvePick);
    addOnce("evolveOverPick", evolveOverPick);
    addOnce("settledWins", settledWins);
    addOnce("packDownload", packDownload);

    return runCases(argc, argv);
}
