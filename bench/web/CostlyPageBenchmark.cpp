#include "PagePlatform.h"
#include "engine/display/Container.h"
#include "engine/web/PageBounds.h"
#include "engine/web/PageDrawer.h"
#include "engine/web/WebView.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <optional>

namespace tarrowind {
namespace {

constexpr const char* COSTLY_PAGE_ADDRESS = "http://127.0.0.1/newspage/newsPage_en.html";
constexpr const char* SHEET_ADDRESS = "http://127.0.0.1/newspage/look.css";
/// The deepest nesting that a page may hold below its body.
constexpr int DEEPEST = MAX_PAGE_DEPTH - 8;

/// A page that someone wrote to hold the game thread, with its style sheet, both within their bounds.
struct CostlyPage {
    std::string html;
    std::string sheet;
};

/// Repeats `piece` for as long as the text stays within `bytes`.
std::string filled(std::string text, std::size_t bytes, const std::function<std::string(int)>& piece,
                   std::string_view end = "")
{
    for (int i = 0;; ++i) {
        const std::string next = piece(i);
        if (text.size() + next.size() + end.size() > bytes)
            return text += end;
        text += next;
    }
}

std::string repeated(std::string_view piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

std::string pageOf(std::string body)
{
    return "<link rel='stylesheet' href='look.css'>" + std::move(body);
}

std::string sheetOf(const std::function<std::string(int)>& rule)
{
    return filled("", PageDrawer::MAX_STYLE_BYTES, rule);
}

/// Paragraphs side by side, each closing the one before, as many as the page's tags allow after `html`.
std::string paragraphsAfter(std::string html)
{
    const std::size_t tags = static_cast<std::size_t>(std::count(html.begin(), html.end(), '<'));
    for (std::size_t i = tags; i < MAX_PAGE_TAGS && html.size() + 3 <= WebView::MAX_PAGE_BYTES; ++i)
        html += "<p>";
    return html;
}

/// Divisions nested as deep as a page may, then as many paragraphs side by side at the bottom as its tags allow.
std::string deepThenWide()
{
    return paragraphsAfter(pageOf(repeated("<div>", DEEPEST)));
}

/// As many paragraphs side by side as the page's tags allow.
std::string wide()
{
    return paragraphsAfter(pageOf("<div>"));
}

/// Descendant selectors backtrack over every ancestor: a chain of them that cannot match tries each way of
/// placing its parts among the ancestors.
CostlyPage descendantChains()
{
    return {deepThenWide(), sheetOf([](int i) { return "p " + repeated("div ", 5 + i % 20) + "{ color: red }\n"; })};
}

/// The issue's own page: a hundred and twenty nested divisions and one rule of five.
CostlyPage fiveDescendants()
{
    return {pageOf(repeated("<div>", 120)), "p div div div div div { color: red }"};
}

/// Sibling selectors that cannot match walk every sibling before, again for each step of the chain.
CostlyPage siblingChains()
{
    return {wide(), sheetOf([](int i) {
                const std::string combinator = i % 2 ? " ~ " : " + ";
                std::string rule = "b";
                for (int j = 0; j < 4 + i % 8; ++j)
                    rule += combinator + "p";
                return rule + " { color: red }\n";
            })};
}

/// `:not` parses its rule again at each try, nested as deep as the sheet allows, over a deep and wide tree.
CostlyPage notChains()
{
    return {deepThenWide(), sheetOf([](int i) {
                const int depth = 1 + i % 30;
                return "div " + repeated(":not(", depth) + "p" + repeated(")", depth) + " div:not(.a):not(.b) " +
                       repeated("div ", 3) + "{ color: red }\n";
            })};
}

/// Structural pseudo-classes count an element's place among all its siblings.
CostlyPage siblingCounts()
{
    return {wide(), sheetOf([](int i) {
                return "p:nth-child(" + std::to_string(i + 2) + "n+1):nth-last-of-type(3n) { color: red }\n";
            })};
}

/// Every rule matches every element, and each match parses its declarations into the element's style.
CostlyPage everyRuleMatches()
{
    return {deepThenWide(), sheetOf([](int i) {
                return "* { margin-left: " + std::to_string(i) + "px; padding: 1px 2px 3px 4px }\n";
            })};
}

/// A custom property that names itself, or doubles at each level of nesting.
CostlyPage selfNamingProperties()
{
    return {pageOf(repeated("<div>", DEEPEST)),
            "div { --a: var(--b) var(--b); --b: var(--a) var(--a) } * { --c: var(--c) }"};
}

/// Generated content turns every word into an element of its own, for every element.
CostlyPage generatedWords()
{
    return {deepThenWide(), "*::before { content: \"" + filled("", PageDrawer::MAX_STYLE_BYTES - 40, [](int) {
                                return std::string("w ");
                            }) + "\" }"};
}

/// One rule for countless selectors, each of which keeps its declarations, and as many of them as fit.
CostlyPage selectorLists()
{
    return {wide(), repeated("p,", 3000) + "p {" + repeated("margin: 1px 2px;", 600) + "}"};
}

/// The same for a page that none of them matches: what parsing the sheet takes.
CostlyPage unmatchedSelectorLists()
{
    return {pageOf("<i>x</i>"), selectorLists().sheet};
}

/// Media queries and comments that the sheet's parser reads again for each rule.
CostlyPage mediaQueriesAndComments()
{
    return {wide(), sheetOf([](int i) {
                return "@media screen and (min-width: " + std::to_string(i) +
                       "px), print and (max-width: 9px) { p /**/ { color: red } }\n";
            })};
}

/// Media blocks nested as deep as the sheet's bytes allow, with a rule at the bottom: the sheet's parser copies and
/// reads what is inside a block again at each level.
std::string nestedMediaSheet(std::size_t bytes)
{
    const std::string open = "@media{";
    const std::string rule = "p{color:red}";
    const std::size_t levels = (bytes - rule.size()) / (open.size() + 1);
    return repeated(open, static_cast<int>(levels)) + rule + repeated("}", static_cast<int>(levels));
}

CostlyPage nestedMedia()
{
    return {pageOf("<p>x"), nestedMediaSheet(PageDrawer::MAX_STYLE_BYTES)};
}

/// The same inside the page, which leaves it fewer bytes.
CostlyPage nestedMediaInPage()
{
    const std::string style = "<style></style>";
    return {"<p>x<style>" + nestedMediaSheet(WebView::MAX_PAGE_BYTES - style.size() - 8) + "</style>", ""};
}

/// Each selector chains thousands of descendants or children: the sheet's parser splits all that stands before each
/// of them again.
CostlyPage longSelectors()
{
    return {pageOf("<p>x"), repeated("p ", 4000) + "{ color: red }\n" + repeated("p>", 4000) + "p { color: red }"};
}

/// A brace that closes nothing before each rule, which the parser reads as reaching to the end of the sheet.
CostlyPage strayBraces()
{
    return {pageOf("<p>x"), repeated("p}", 4000) + "{" + repeated("margin: 1px;", 660) + "}"};
}

/// Tables nested in tables, each cell laid out again at each level, and cells spanning countless columns.
CostlyPage nestedTables()
{
    std::string html = pageOf("");
    // Each level nests a table, its row group, its row and its cell.
    for (int i = 0; i < DEEPEST / 4; ++i)
        html += "<table><tr><td colspan=1000>";
    return {filled(html, WebView::MAX_PAGE_BYTES, [](int) { return std::string("<td>x"); }), ""};
}

/// Floats side by side, each line asking each of them where they leave room.
CostlyPage floats()
{
    return {filled(pageOf("<div>"), WebView::MAX_PAGE_BYTES,
                   [](int i) { return "<i class=f" + std::to_string(i % 2) + ">w</i>"; }),
            ".f0 { float: left; width: 3px } .f1 { float: right; clear: both; width: 2px }"};
}

/// Positioned elements each with their own z-index, drawn in one pass over the children for each.
CostlyPage zIndexes()
{
    return {filled(pageOf("<div>"), WebView::MAX_PAGE_BYTES,
                   [](int i) { return "<i style='z-index:" + std::to_string(i) + "'>w</i>"; }),
            "i { position: relative }"};
}

/// Lists nested as deep as the page's bytes allow, which the parser takes longest over before the page is
/// refused for its depth.
CostlyPage deepLists()
{
    return {filled("", WebView::MAX_PAGE_BYTES, [](int) { return std::string("<ul>"); }), ""};
}

/// A page that is costly to lay out and draw, laid out again for each picture that comes, as many as a page may
/// have.
CostlyPage laidOutForEachPicture()
{
    return zIndexes();
}

/// An ordered list with as many items as the page's tags allow.
CostlyPage longList()
{
    return {filled(pageOf("<ol>"), WebView::MAX_PAGE_BYTES, [](int) { return std::string("<li>"); }), ""};
}

/// Words that each need measuring, in as many fonts as the sheet can make.
CostlyPage distinctWordsInManyFonts()
{
    return {
        filled(pageOf(""), WebView::MAX_PAGE_BYTES,
               [](int i) {
                   return "<i class=s" + std::to_string(i % 200) + ">" + std::to_string(i * 7919 % 100003) + "</i>";
               }),
        sheetOf([](int i) { return ".s" + std::to_string(i) + " { font-size: " + std::to_string(8 + i) + "px }\n"; })};
}

/// Formatting elements that the parser opens again after every paragraph.
CostlyPage reopenedFormatting()
{
    std::string html = pageOf("<p>");
    for (int i = 0; i < DEEPEST - 4; ++i)
        html += "<b id=" + std::to_string(i) + ">";
    return {filled(html, WebView::MAX_PAGE_BYTES, [](int) { return std::string("</p><p>x"); }), ""};
}

/// The game thread's own time, which other programs on the machine take nothing of.
double threadMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
}

double msSince(double start)
{
    return threadMs() - start;
}

/// Each turn that the web view gives a page on the game thread, timed alone, until the page is refused: the load
/// with its style sheet, then `layouts` layouts at the popup's width, each drawn, as the view lays out the page
/// again when its pictures come. Shows the longest turn and all of them together, and how long the worker takes
/// to parse the page first.
void costlyPage(benchmark::State& state, CostlyPage (*build)(), int layouts)
{
    pagePlatform();
    const CostlyPage page = build();
    const auto target = make<Container>();
    double longest[2] = {};
    double whole = 0;
    double refused = 0;
    double parsing = 0;
    std::uint64_t steps = 0;
    for (auto _ : state) {
        // On a worker in the web view, and refused there for its bounds.
        const double startOfParsing = threadMs();
        std::optional<BoundedPage> bounded;
        try {
            bounded.emplace(page.html);
        } catch (const std::runtime_error&) {
        }
        parsing = std::max(parsing, msSince(startOfParsing));
        if (!bounded) {
            refused += 1;
            continue;
        }
        PageDrawer drawer({.fontSize = 18});
        drawer.setStylesheet(SHEET_ADDRESS, page.sheet);
        std::vector<std::function<void()>> turns{[&] { drawer.load(*bounded, COSTLY_PAGE_ADDRESS); }};
        for (int i = 0; i < layouts; ++i) {
            turns.emplace_back([&, i] {
                drawer.setPicture("http://127.0.0.1/newspage/p" + std::to_string(i) + ".png", nullptr);
                benchmark::DoNotOptimize(drawer.redraw(770 - i % 2, *target));
            });
        }
        double all = 0;
        for (std::size_t i = 0; i < turns.size(); ++i) {
            const double start = threadMs();
            bool spent = false;
            try {
                turns[i]();
            } catch (const std::runtime_error&) {
                spent = true;
            }
            const double ms = msSince(start);
            double& kind = longest[i == 0 ? 0 : 1];
            kind = std::max(kind, ms);
            all += ms;
            steps = std::max(steps, drawer.stepsTaken());
            if (spent) {
                refused += 1;
                break;
            }
        }
        whole = std::max(whole, all);
    }
    state.counters["longestTurnMs"] = std::max(longest[0], longest[1]);
    state.counters["loadMs"] = longest[0];
    state.counters["redrawMs"] = longest[1];
    state.counters["parsingMs"] = parsing;
    state.counters["allTurnsMs"] = whole;
    state.counters["refused"] = benchmark::Counter(refused, benchmark::Counter::kAvgIterations);
    state.counters["mostSteps"] = static_cast<double>(steps);
}

#define COSTLY_PAGE(name, layouts)                                                                                     \
    BENCHMARK_CAPTURE(costlyPage, name, &name, layouts)->Unit(benchmark::kMillisecond)->Iterations(3)

COSTLY_PAGE(fiveDescendants, 1);
COSTLY_PAGE(descendantChains, 1);
COSTLY_PAGE(siblingChains, 1);
COSTLY_PAGE(notChains, 1);
COSTLY_PAGE(siblingCounts, 1);
COSTLY_PAGE(everyRuleMatches, 1);
COSTLY_PAGE(selfNamingProperties, 1);
COSTLY_PAGE(generatedWords, 1);
COSTLY_PAGE(nestedTables, 1);
COSTLY_PAGE(floats, 1);
COSTLY_PAGE(zIndexes, 1);
COSTLY_PAGE(longList, 1);
COSTLY_PAGE(distinctWordsInManyFonts, 1);
COSTLY_PAGE(reopenedFormatting, 1);
COSTLY_PAGE(selectorLists, 1);
COSTLY_PAGE(unmatchedSelectorLists, 1);
COSTLY_PAGE(mediaQueriesAndComments, 1);
COSTLY_PAGE(nestedMedia, 1);
COSTLY_PAGE(nestedMediaInPage, 1);
COSTLY_PAGE(longSelectors, 1);
COSTLY_PAGE(strayBraces, 1);
COSTLY_PAGE(deepLists, 1);
COSTLY_PAGE(laidOutForEachPicture, int(PageDrawer::MAX_PICTURES));

} // namespace
} // namespace tarrowind
