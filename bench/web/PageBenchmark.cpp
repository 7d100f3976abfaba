#include "PagePlatform.h"
#include "engine/display/Container.h"
#include "engine/web/PageBounds.h"
#include "engine/web/PageDrawer.h"
#include "engine/web/WebView.h"

#include <benchmark/benchmark.h>

namespace tarrowind {
namespace {

constexpr const char* PAGE_ADDRESS = "http://127.0.0.1/newspage/newsPage_en.html";

/// What a page at its bounds costs the game thread, in the turns that the web view gives it: parsing with its
/// style sheet, then a layout at the popup's width, then drawing. A page too costly for a turn is refused.
void pageArrives(benchmark::State& state, const std::string& html, const std::string& sheet)
{
    pagePlatform();
    PageDrawer drawer({.fontSize = 18});
    drawer.setStylesheet("http://127.0.0.1/newspage/look.css", sheet);
    const auto target = make<Container>();
    std::uint64_t steps[3] = {};
    double refused = 0;
    for (auto _ : state) {
        try {
            drawer.load(html, PAGE_ADDRESS);
            steps[0] = drawer.stepsTaken();
            benchmark::DoNotOptimize(drawer.layout(770));
            steps[1] = drawer.stepsTaken();
            drawer.draw(*target);
            steps[2] = drawer.stepsTaken();
        } catch (const std::runtime_error&) {
            refused += 1;
        }
    }
    state.counters["refused"] = benchmark::Counter(refused, benchmark::Counter::kAvgIterations);
    // How near each turn comes to its allowance.
    state.counters["loadSteps"] = static_cast<double>(steps[0]);
    state.counters["layoutSteps"] = static_cast<double>(steps[1]);
    state.counters["drawSteps"] = static_cast<double>(steps[2]);
}

/// Up to the page's bound in bytes.
template <class F>
std::string pageOf(F piece)
{
    std::string html = "<link rel='stylesheet' href='look.css'><p>";
    for (int i = 0; html.size() + piece(i).size() <= WebView::MAX_PAGE_BYTES; ++i)
        html += piece(i);
    return html;
}

std::string repeatedWords(int)
{
    return "Tents have gone up north of the <b>Old Tower</b>. ";
}

std::string distinctWords(int i)
{
    return "w" + std::to_string(i * 7919 % 100003) + " ";
}

std::string styledElements(int i)
{
    return "<p class='c" + std::to_string(i % 97) + "'><span>x</span></p>";
}

std::string closedTags(int)
{
    return "<b></b>";
}

std::string pictures(int i)
{
    return "<img src='p" + std::to_string(i) + ".png' width='40' height='40'>";
}

/// Up to the bound of all the style sheets of a load, each rule matched against every element.
std::string sheetAtTheBound()
{
    std::string css;
    for (int i = 0;; ++i) {
        const std::string rule =
            ".c" + std::to_string(i % 97) + " p > span, div.c" + std::to_string(i) + " { color: #ff0000; }\n";
        if (css.size() + rule.size() > PageDrawer::MAX_STYLE_BYTES)
            return css;
        css += rule;
    }
}

BENCHMARK_CAPTURE(pageArrives, repeatedWords, pageOf(repeatedWords), "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pageArrives, distinctWords, pageOf(distinctWords), "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pageArrives, styledElements, pageOf(styledElements), sheetAtTheBound())
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pageArrives, pictures, pageOf(pictures), "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pageArrives, closedTags, pageOf(closedTags), "")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tarrowind
