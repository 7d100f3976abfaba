#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/ui/scrolling/List.h"

#include <benchmark/benchmark.h>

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

} // namespace
} // namespace tarrowind
