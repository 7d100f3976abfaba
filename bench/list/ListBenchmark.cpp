/*
 * Times one frame of a scrolling list, plain or grouped, at 100 and at 10,000 rows, so that a cost
 * that grows with the rows shows up. Each benchmark fills a list on a stage and lays it out once
 * before the timing starts. Each timed iteration then moves the scroll position by one step, runs
 * one layout pass and calls freeReleased(). The counters are read from the list before the stage
 * is emptied.
 */
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/ui/LayoutQueue.h"
#include "engine/ui/scrolling/GroupedList.h"
#include "engine/ui/scrolling/List.h"

#include <benchmark/benchmark.h>

#include <array>
#include <numeric>

namespace tarrowind {
namespace {

/// As light as a row can be, so that the list's own work shows.
class PlainRow : public ItemRenderer<int> {
    void initialize() override { _picture = addChild(make<Quad>(100, 50)); }
    void commitData() override { _picture->setColor(static_cast<std::uint32_t>(data())); }

    std::shared_ptr<Quad> _picture;
};

/// One frame's layout of a list that scrolls from end to end and back. It should not depend on the item count.
void scrolledFrame(benchmark::State& state, const Layout& layout)
{
    const auto stage = make<Stage>(800, 600);
    const auto list = stage->addChild(make<List<int>>());
    std::vector<int> items(state.range(0));
    std::iota(items.begin(), items.end(), 0);
    list->setSize(300, 600);
    list->setLayout(layout);
    list->setItemRendererType<PlainRow>();
    list->setItems(items);
    stage->layoutPass.dispatch();

    double step = 17;
    for (auto _ : state) {
        // The step turns round before an end is passed: with a maximum of 4400 and the position at
        // 4386, next is 4403, so the step becomes -17 and the list moves to 4369.
        const double next = list->verticalScrollPosition() + step;
        if (next < 0 || next > list->maxVerticalScrollPosition())
            step = -step;
        list->setVerticalScrollPosition(list->verticalScrollPosition() + step);
        stage->layoutPass.dispatch();
        freeReleased();
    }
    state.counters["renderers"] = list->viewPort().numChildren();
    stage->removeChildren(true);
}

BENCHMARK_CAPTURE(scrolledFrame, column, VerticalLayout{})->Arg(100)->Arg(10'000);
BENCHMARK_CAPTURE(scrolledFrame, tiles, TiledRowsLayout{})->Arg(100)->Arg(10'000);

// The colour comes from the group and not from the data, so one template serves headers, footers
// and rows.
template <int HEIGHT, class Shown = int>
class BandRow : public GroupedItemRenderer<Shown> {
    void initialize() override { _picture = this->addChild(make<Quad>(100, HEIGHT)); }
    void commitData() override { _picture->setColor(static_cast<std::uint32_t>(this->groupIndex())); }

    std::shared_ptr<Quad> _picture;
};

/// A ranking: four small bands of prizes, then bands of 25, with every kind of renderer and a sticky header. Rows
/// alive and layouts in a frame should not depend on the row count.
void scrolledRanking(benchmark::State& state)
{
    using Ranking = GroupedList<int, int>;
    const auto stage = make<Stage>(800, 600);
    const auto list = stage->addChild(make<Ranking>());
    std::vector<Ranking::Group> groups;
    for (int rows = 0; rows < state.range(0);) {
        // The sizes 1, 2, 7, 15 and then 25 split 100 rows into seven groups. The test on
        // groups.size() keeps the index within the array, and std::min cuts the last group short
        // when fewer rows are left.
        const int size = std::min(groups.size() < 4 ? std::array{1, 2, 7, 15}[groups.size()] : 25,
                                  static_cast<int>(state.range(0)) - rows);
        Ranking::Group& group = groups.emplace_back(Ranking::Group{static_cast<int>(groups.size()), {}});
        for (int row = 0; row < size; ++row)
            group.items.push_back(rows++);
    }
    list->setSize(300, 600);
    list->setStickyHeader(true);
    list->setHeaderRendererType<BandRow<4, int>>();
    list->setFooterRendererType<BandRow<4, int>>();
    list->setItemRendererType<BandRow<68>>();
    list->setFirstItemRendererType<BandRow<97>>();
    list->setLastItemRendererType<BandRow<97>>();
    list->setSingleItemRendererType<BandRow<126>>();
    list->setGroups(std::move(groups));
    stage->layoutPass.dispatch();

    double step = 17;
    std::size_t rowsAlive = 0;
    // Read after the first layout pass, so that only the timed frames count. The difference is
    // averaged over the iterations: 3,000 layouts in 1,000 frames would read as 3.
    const std::size_t layoutsBefore = LayoutQueue::drawCount();
    for (auto _ : state) {
        const double next = list->verticalScrollPosition() + step;
        if (next < 0 || next > list->maxVerticalScrollPosition())
            step = -step;
        list->setVerticalScrollPosition(list->verticalScrollPosition() + step);
        stage->layoutPass.dispatch();
        freeReleased();
        // Keeps the highest count of any frame, as the number of rows in view changes while bands
        // of different heights pass.
        rowsAlive = std::max(rowsAlive, list->renderers<ItemRendererBase>().size());
    }
    state.counters["rowsAlive"] = static_cast<double>(rowsAlive);
    state.counters["renderers"] = list->viewPort().numChildren();
    state.counters["layoutsPerFrame"] = benchmark::Counter(
        static_cast<double>(LayoutQueue::drawCount() - layoutsBefore), benchmark::Counter::kAvgIterations);
    stage->removeChildren(true);
}

BENCHMARK(scrolledRanking)->Arg(100)->Arg(10'000);

} // namespace
} // namespace tarrowind
