/*
 * Checks how HTML and style sheets become drawn words and pictures, and what is cut or refused
 * when a page is too large, too deep or too costly. The fixture shares one drawer and one
 * container within a test: sheets are handed to the drawer, a page is loaded, laid out and drawn,
 * and the container's children are then examined. Sheets are applied during a load, so they are
 * set before the load that should use them. Cost is counted in steps instead of time, which lets
 * the same verdict be expected of a fast and a slow thread.
 */
#include "base/Files.h"
#include "engine/display/Image.h"
#include "engine/render/Png.h"
#include "engine/render/RenderFixture.h"
#include "engine/text/TextBlock.h"
#include "engine/web/PageBounds.h"
#include "engine/web/PageDrawer.h"
#include "platform/Platform.h"

#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <functional>
#include <thread>

namespace tarrowind {
namespace {

using testing::Contains;
using testing::ElementsAre;

// Appends `piece` to an empty string `times` times, so a count of zero or less gives an empty
// string; repeated("p ", 3) is "p p p ".
std::string repeated(std::string_view piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// The addresses in it are relative, so tests can see them resolved against the page's own address.
// The picture states its size, which lets the layout reserve its place before the picture has
// come.
constexpr const char* PAGE = R"(<!DOCTYPE html>
<html><head><title>Fair news</title><link rel="stylesheet" href="look.css"></head>
<body>
<h1>The fair is open</h1>
<img src="images/tent.png" width="60" height="40">
<p>Tents have gone up.</p>
<ul><li>Flash sales</li><li>Double stamina</li></ul>
<ol><li>First</li><li>Second</li></ol>
<p>Read <a href="rules.html">the rules</a>.</p>
</body></html>)";

// The drawer and the container live as long as one test, so sheets set early in a test stay known
// to later loads, and a later draw replaces what an earlier one left.
class PageDrawing : public RenderFixture {
protected:
    PageDrawing() : RenderFixture({400, 400}, 400, 400) {}

    /// The drawn texts, top to bottom.
    std::vector<std::string> texts() const
    {
        // Children of other types, such as pictures, are skipped, so an index here is not an index
        // into the page's children.
        std::vector<std::string> found;
        for (int i = 0; i < page->numChildren(); ++i) {
            if (const auto* text = dynamic_cast<const TextBlock*>(page->getChildAt(i).get()))
                found.push_back(text->text());
        }
        return found;
    }

    // Finds the first block whose whole text equals `text`; a word is a block of its own, so
    // "fair" is found but "The fair" is not. It throws when there is none, which fails the test
    // instead of reading through a null pointer. The reference is to a child of `page`, so use it
    // before the next draw replaces the children.
    const TextBlock& textOf(const std::string& text) const
    {
        for (int i = 0; i < page->numChildren(); ++i) {
            if (const auto* block = dynamic_cast<const TextBlock*>(page->getChildAt(i).get());
                block && block->text() == text)
                return *block;
        }
        throw std::runtime_error("No text " + text);
    }

    // White is the colour of text that no rule has coloured, so tests compare with WHITE to show
    // that a rule was not applied.
    PageDrawer drawer{{.fontSize = 16, .color = WHITE}};
    // Put on the stage so that a screenshot of the display includes what is drawn into it.
    std::shared_ptr<Container> page = stage.addChild(make<Container>());
};

TEST_F(PageDrawing, LaysOutHeadingsListsPicturesAndLinksWithItsStylesheetAndPicture)
{
    // The first load finds out which sheet is wanted: look.css, resolved against the folder of the
    // page's address.
    drawer.load(PAGE, "http://host/news/page_en.html");
    EXPECT_THAT(drawer.wantedStylesheets(), ElementsAre("http://host/news/look.css"));
    drawer.setStylesheet("http://host/news/look.css", "h1 { color: #ff0000; } ul { color: #00ff00; }");
    // The sheet is kept under its address, so this second load finds it, applies it and has
    // nothing left to ask for.
    drawer.load(PAGE, "http://host/news/page_en.html");
    EXPECT_TRUE(drawer.wantedStylesheets().empty());
    EXPECT_EQ(drawer.title(), "Fair news");

    // Measured before the picture is there, to compare with the height afterwards. The picture's
    // stated 60 by 40 holds its place, so its arrival must not move the text.
    const double height = drawer.layout(400);
    drawer.draw(*page);
    EXPECT_THAT(drawer.wantedPictures(), ElementsAre("http://host/news/images/tent.png"));
    // At 30 by 20 the bitmap differs from the stated size, so the check below tells which of the
    // two sizes is used.
    drawer.setPicture("http://host/news/images/tent.png", Texture::fromBitmap(Bitmap::filled(30, 20, BLUE)));
    EXPECT_EQ(drawer.layout(400), height);
    drawer.draw(*page);

    // The numbers of the ordered list are expected here too, as they are drawn as text blocks like
    // the words.
    const auto words = texts();
    for (const char* word : {"The", "fair", "Tents", "Flash", "Double", "1.", "2.", "Second", "rules"})
        EXPECT_THAT(words, Contains(word));
    const TextBlock& heading = textOf("fair");
    const TextBlock& item = textOf("Flash");
    EXPECT_EQ(heading.runs().at(0).format.color, RED);
    EXPECT_TRUE(heading.runs().at(0).format.font.bold);
    // A first-level heading is twice the size of the text around it: 2 * 16 = 32.
    EXPECT_DOUBLE_EQ(heading.runs().at(0).format.size, 32);
    EXPECT_EQ(item.runs().at(0).format.color, GREEN);
    EXPECT_LT(heading.y(), textOf("Tents").y());
    EXPECT_LT(textOf("Flash").y(), textOf("Double").y());
    // List items are indented, so their words start further right than those of a paragraph.
    EXPECT_GT(item.x(), textOf("Tents").x());

    const auto pictures = [&] {
        std::vector<Rect> found;
        for (int i = 0; i < page->numChildren(); ++i) {
            if (const auto* image = dynamic_cast<const Image*>(page->getChildAt(i).get()))
                found.push_back({image->x(), image->y(), image->width(), image->height()});
        }
        return found;
    }();
    // An assertion that ends the test, as the lines below index the first picture.
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].width, 60);
    EXPECT_EQ(pictures[0].height, 40);

    const TextBlock& link = textOf("rules");
    // The point lies a little inside the word, off its top left corner, so that it does not depend
    // on how the edge itself is treated.
    EXPECT_EQ(drawer.linkAt({link.x() + 2, link.y() + 4}), "http://host/news/rules.html");
    EXPECT_EQ(drawer.linkAt({textOf("Tents").x() + 2, textOf("Tents").y() + 4}), std::nullopt);
    saveAsPng(display.screenshot(), executableDirectory() / "screenshots/news-page-drawing.png");
}

TEST_F(PageDrawing, ItsWordsAreThoseOfItsLanguage)
{
    // The expected words are the whole list in drawing order. In the English case the end of the
    // bold element splits "towers" into "tower" and "s", though no space stands there.
    const struct {
        std::string language;
        std::string html;
        std::vector<std::string> words;
    } cases[] = {
        // Japanese keeps its phrases whole, Chinese the words of its dictionary.
        {"ja", "<p>勝者全員に報酬</p>", {"勝者", "全員に", "報酬"}},
        {"zh-cn", "<p>安全地保存</p>", {"安全", "地", "保存"}},
        // Thai writes no spaces between words.
        {"th", "<p>ได้รับรางวัล</p>", {"ได้", "รับ", "รางวัล"}},
        {"en", "<p>Old <b>tower</b>s of <i>Tarrow</i></p>", {"Old", "tower", "s", "of", "Tarrow"}},
    };
    for (const auto& each : cases) {
        // The language is given when a drawer is made, so each case needs a drawer of its own.
        PageDrawer inLanguage({.fontSize = 16, .color = WHITE, .language = each.language});
        inLanguage.load(each.html, "http://host/");
        inLanguage.layout(400);
        inLanguage.draw(*page);
        // The container is shared by the cases, so this equality also needs each draw to have
        // removed the words of the case before.
        EXPECT_EQ(texts(), each.words) << each.language;
    }
}

TEST_F(PageDrawing, AnythingThatIsNotAPageDrawsLittleAndNeverBreaks)
{
    // The same drawer takes one input after another, so a failure can also come from what an
    // earlier one left behind. The sheet's last rule asks for a huge font, and its word must still
    // be drawn.
    for (const char* html : {"", "plain words", "<h1><ul><li>unclosed", "<img src=''><img>", "<a href=''>x</a>",
                             "<table><tr><td>cell</td></tr></table><style>p{font-size:99999px}</style><p>big</p>"}) {
        SCOPED_TRACE(html);
        drawer.load(html, "http://host/");
        drawer.layout(300);
        drawer.draw(*page);
        drawer.linkAt({1, 1});
    }
    // Holds for the last input only, since each draw replaces the one before.
    EXPECT_THAT(texts(), Contains("big"));
}

TEST_F(PageDrawing, APageNestedPastTheBoundIsRefusedAndOneWithinItDrawsWhole)
{
    // Opens `depth` elements and closes just the innermost, leaving the parser to close the others
    // at the end of the text.
    const auto nested = [](int depth) {
        std::string html;
        for (int i = 0; i < depth; ++i)
            html += "<div>";
        return html + "deepest</div>";
    };
    // The page's own html and body elements count too.
    drawer.load(nested(MAX_PAGE_DEPTH - 2), "http://host/");
    drawer.layout(300);
    drawer.draw(*page);
    EXPECT_THAT(texts(), ElementsAre("deepest"));

    // The first depth is two levels past the deepest page allowed, once html and body are counted;
    // the second is far beyond it.
    for (const int depth : {MAX_PAGE_DEPTH, 100'000}) {
        EXPECT_THROW(drawer.load(nested(depth), "http://host/"), std::runtime_error) << depth;
        // A refused load leaves no page behind, not even the one loaded before: the height is
        // zero, and the draw takes "deepest" out of the container.
        EXPECT_EQ(drawer.layout(300), 0);
        drawer.draw(*page);
        EXPECT_EQ(page->numChildren(), 0);
    }
}

TEST_F(PageDrawing, APageIsCutAfterItsLastAllowedTagAndANulByteCutsNothing)
{
    using namespace std::literals;
    // The s suffix makes a string of the literal's full length; built from a plain pointer it
    // would end at the first NUL byte.
    std::string html = "<title>Fair\0news</title><p>Tents\0up</p>"s;
    // These alone use up the allowed number of tags, and the title and the paragraph come on top,
    // so the paragraph added below lies past the cut.
    for (std::size_t tag = 0; tag < MAX_PAGE_TAGS; ++tag)
        html += "<b></b>";
    drawer.load(html + "<p>cut</p>", "http://host/");
    drawer.layout(300);
    drawer.draw(*page);
    // The three bytes are U+FFFD in UTF-8, the replacement character that HTML puts in place of a
    // NUL.
    EXPECT_EQ(drawer.title(), "Fair\xEF\xBF\xBDnews");
    EXPECT_THAT(texts(), Contains("Tents\xEF\xBF\xBDup"));
    EXPECT_THAT(texts(), testing::Not(Contains("cut")));
}

TEST_F(PageDrawing, StyleSheetsThatImportThemselvesOrEachOtherStopAndStillApply)
{
    const std::string html = R"(<link rel="stylesheet" href="a.css"><link rel="stylesheet" href="b.css">
        <link rel="stylesheet" href="c1.css"><h1>Head</h1><h2>Sub</h2><h3>Low</h3><h4>Deep</h4>)";
    // This load can name just the three linked sheets: what they import is written in sheets that
    // the drawer has not been given yet.
    drawer.load(html, "http://host/");
    EXPECT_THAT(drawer.wantedStylesheets(),
                ElementsAre("http://host/a.css", "http://host/b.css", "http://host/c1.css"));
    // This sheet imports itself, and it and b.css import each other, so following imports without
    // a stop would not end. The colours show that both sheets still apply.
    drawer.setStylesheet("http://host/a.css", "@import url(a.css); @import url(b.css); h1 { color: #ff0000; }");
    drawer.setStylesheet("http://host/b.css", "@import url(a.css); h2 { color: #00ff00; }");
    // A chain: each imports the next, and each colours its own heading.
    drawer.setStylesheet("http://host/c1.css", "@import url(c2.css);");
    drawer.setStylesheet("http://host/c2.css", "@import url(c3.css); h3 { color: #0000ff; }");
    drawer.setStylesheet("http://host/c3.css", "@import url(c4.css);");
    drawer.setStylesheet("http://host/c4.css", "@import url(c5.css); h4 { color: #0000ff; }");
    // Closes the chain into a ring. Its h4 rule is more specific than the one in c4.css and would
    // turn the heading red if it applied. The expected blue shows that the third import down from
    // c1.css is still read and the fourth is not.
    drawer.setStylesheet("http://host/c5.css", "@import url(c1.css); html body h4 { color: #ff0000; }");
    drawer.load(html, "http://host/");
    drawer.layout(300);
    drawer.draw(*page);
    EXPECT_EQ(textOf("Head").runs().at(0).format.color, RED);
    EXPECT_EQ(textOf("Sub").runs().at(0).format.color, GREEN);
    EXPECT_EQ(textOf("Low").runs().at(0).format.color, BLUE);
    EXPECT_EQ(textOf("Deep").runs().at(0).format.color, BLUE);
}

TEST_F(PageDrawing, APageTakesAtMostItsBoundsOfPicturesStyleSheetsAndDrawing)
{
    std::string html = "<link rel='stylesheet' href='small.css'><link rel='stylesheet' href='large.css'>";
    // Different names, so that repeated addresses cannot be what keeps the two lists short.
    for (int i = 0; i < 3000; ++i)
        html += "<link rel='stylesheet' href='" + std::to_string(i) + ".css'><img src='" + std::to_string(i) + ".png'>";
    drawer.load(html, "http://host/");
    drawer.layout(300);
    EXPECT_EQ(drawer.wantedStylesheets().size(), PageDrawer::MAX_STYLESHEETS);
    EXPECT_EQ(drawer.wantedPictures().size(), PageDrawer::MAX_PICTURES);

    // Together the two sheets are over the bound: the one that comes first applies.
    const std::string rule = "p { color: #ff0000; }";
    drawer.setStylesheet("http://host/small.css", rule);
    // With the spaces in front, the two sheets come to MAX_STYLE_BYTES plus the 22 bytes of the h1
    // rule, so they cannot both apply.
    drawer.setStylesheet("http://host/large.css",
                         std::string(PageDrawer::MAX_STYLE_BYTES - rule.size(), ' ') + "h1 { color: #00ff00; }");
    std::string words;
    // Numbered words can be told apart: w0 must be drawn and the last one, far past the bound,
    // must not. The heading takes one of the allowed pieces as well.
    for (int i = 0; i < 2 * PageDrawer::MAX_DRAWN_PIECES; ++i)
        words += " w" + std::to_string(i);
    drawer.load("<link rel='stylesheet' href='small.css'><link rel='stylesheet' href='large.css'><h1>Head</h1><p>" +
                    words,
                "http://host/");
    drawer.layout(300);
    drawer.draw(*page);
    EXPECT_EQ(page->numChildren(), PageDrawer::MAX_DRAWN_PIECES);
    EXPECT_EQ(textOf("w0").runs().at(0).format.color, RED);
    // Still white, so the sheet that went past the bound was left out whole.
    EXPECT_EQ(textOf("Head").runs().at(0).format.color, WHITE);
    EXPECT_THAT(texts(), testing::Not(Contains("w" + std::to_string(2 * PageDrawer::MAX_DRAWN_PIECES - 1))));
}

TEST_F(PageDrawing, ACommentLeftOpenRunsToTheEndOfItsSheet)
{
    // litehtml's own parser never ends removing one that starts at the sheet's second byte.
    drawer.setStylesheet("http://host/open.css", " /* h1 { color: #0000ff }");
    // The style element mixes an empty comment, a slash on its own and an open comment. Only the
    // green rule stands outside the comments, so it alone may colour the paragraph.
    drawer.load("<link rel='stylesheet' href='open.css'><h1>Head</h1><p>Low</p>"
                "<style>/**/ p { color: #00ff00 } / /* p { color: #ff0000 }</style>",
                "http://host/");
    drawer.redraw(300, *page);
    EXPECT_EQ(textOf("Head").runs().at(0).format.color, WHITE);
    EXPECT_EQ(textOf("Low").runs().at(0).format.color, GREEN);
}

TEST_F(PageDrawing, StyleRulesThatWouldHoldTheGameThreadAreGivenUpAtTheAllowanceOfATurn)
{
    // No p encloses a div here, so "p div div div" matches nothing and no placing ends the search
    // early. A div with 119 others above it gives 119 * 118 / 2 = 7021 placings of the two middle
    // parts alone.
    const std::string deep = repeated("<div>", 120) + "<p>deepest";
    // Holds no b, so the sibling rule likewise fails only after its placings have been tried.
    const std::string wide = "<div>" + repeated("<p>x", 300);
    const struct {
        const char* what;
        std::string html;
    } pages[] = {
        // Each backtracks over every way of placing its parts among the ancestors or the siblings before.
        {"descendants", deep + "<style>p div div div { color: red }</style>"},
        {"siblings", wide + "<style>b ~ p ~ p { color: red }</style>"},
        {"negations", deep + "<style>div:not(:not(:not(:not(p)))) div div { color: red }</style>"},
        // Looked up in the parent again for ever, as its value names it.
        {"a property that names itself", deep + "<style>* { --c: var(--c) }</style>"},
        // Each word of the content becomes an element of its own, on every paragraph.
        {"generated words", wide + "<style>p::before { content: \"" + repeated("w ", 1000) + "\" }</style>"},
    };
    for (const auto& [what, html] : pages) {
        SCOPED_TRACE(what);
        EXPECT_THROW(drawer.load(html, "http://host/"), std::runtime_error);
        // Equality, not a lower bound: the count stops exactly at the allowance, whichever kind of
        // work used it up.
        EXPECT_EQ(drawer.stepsTaken(), PageDrawer::TURN.steps);
        EXPECT_EQ(drawer.layout(300), 0);
    }
    // A page of the same elements and simpler rules styles in a small part of it.
    drawer.load(deep + "<style>div p { color: red }</style>", "http://host/");
    // Shows that the steps above come from the rules and not from the depth of the page.
    EXPECT_LT(drawer.stepsTaken(), PageDrawer::TURN.steps / 4);
    drawer.redraw(300, *page);
    EXPECT_EQ(textOf("deepest").runs().at(0).format.color, 0xFF0000u);
}

TEST_F(PageDrawing, APageIsRefusedOnceItsTurnsHaveTakenItsStepsTogether)
{
    // Each redraw of the page takes a part of a turn, the first more as it measures the words, until the page's
    // steps are spent.
    drawer.load("<div>" + repeated("<p>Tents have gone up.", 20), "http://host/");
    std::uint64_t taken = drawer.stepsTaken();
    drawer.redraw(300, *page);
    taken += drawer.stepsTaken();
    drawer.redraw(300, *page);
    // The second redraw is the measure for all later ones, because the words have been measured by
    // then and the cost is steady.
    const std::uint64_t aRedraw = drawer.stepsTaken();
    // Keeps a single redraw far below the allowance of a turn, so that the refusal below must come
    // from the page's total.
    ASSERT_LT(aRedraw, PageDrawer::TURN.steps / 10);
    taken += aRedraw;
    int redraws = 2;
    try {
        // The count is not raised by the redraw that throws, so it ends as the number that
        // succeeded. The upper limit ends the loop if none is refused.
        for (; redraws < 100'000; ++redraws)
            drawer.redraw(300, *page);
    } catch (const std::runtime_error&) {
    }
    // The two redraws already made, plus as many as the remaining steps pay for. If a page had
    // 1000 steps, 300 were taken and a redraw cost 100, that would be 2 + 700 / 100 = 9. The
    // tolerance of one covers the rounding.
    EXPECT_NEAR(redraws, 2 + static_cast<double>(PageDrawer::PAGE.steps - taken) / double(aRedraw), 1);
    EXPECT_EQ(page->numChildren(), 0);
    EXPECT_EQ(drawer.layout(300), 0);
}

/// The steps of each turn that a page took, the refused one included, and whether it was drawn.
struct Verdict {
    std::vector<std::uint64_t> turns;
    bool isShown = false;
    bool operator==(const Verdict&) const = default;
    // GoogleTest finds this by its name and argument type, and prints a failed comparison with it.
    friend void PrintTo(const Verdict& verdict, std::ostream* out)
    {
        *out << (verdict.isShown ? "shown after " : "refused after ") << testing::PrintToString(verdict.turns);
    }
};

/// Runs `work` on a thread that shares one processor with a busy one, at a lower priority, as the game thread of a
/// slow or busy device: some ten times slower than on its own.
void onASlowThread(const std::function<void()>& work)
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    // On failure this returns from the function before `work` has run; the caller goes on with
    // whatever it had.
    ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
    int processor = 0;
    // Takes the first processor this process may use, as number 0 need not be among them. A
    // successful call reports at least one, so the search ends.
    while (!CPU_ISSET(processor, &allowed))
        ++processor;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(processor, &one);
    // Declared before the thread that reads it, so that it still exists while that thread is
    // joined.
    std::atomic<bool> isDone = false;
    // Its destructor waits for it at the end of the function, which ends only because `isDone` is
    // set first.
    std::jthread busy([&] {
        pthread_setaffinity_np(pthread_self(), sizeof one, &one);
        while (!isDone)
            std::atomic_signal_fence(std::memory_order_seq_cst);
    });
    std::thread slow([&] {
        pthread_setaffinity_np(pthread_self(), sizeof one, &one);
        // A thread's own niceness; a tenth of the busy one's share.
        setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
        // No exception may leave `work`: one that escaped a std::thread would end the whole
        // program.
        work();
        isDone = true;
    });
    // Once joined, whatever `work` wrote through its references can be read by the caller.
    slow.join();
}

TEST(PageAllowance, AnHonestPageIsShownAndACostlyOneRefusedAlikeOnAFastAndASlowDevice)
{
    // On real time, as the game runs.
    const Platform platform(Settings{.timeMode = TimeMode::Real});
    // A file that cannot be opened reads as an empty string, so the callers assert that the text
    // is not empty.
    const auto read = [](const std::string& name) {
        std::ifstream file(executableDirectory() / "host/newspage" / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    };
    const std::string sheet = read("news.css");
    ASSERT_FALSE(sheet.empty());
    // Makes a new drawer for each run, so no steps or measured words carry over from one verdict
    // to the next.
    const auto show = [&](const std::string& html) {
        PageDrawer drawer({.fontSize = 18});
        drawer.setStylesheet("http://host/newspage/news.css", sheet);
        const auto target = make<Container>();
        Verdict verdict;
        try {
            drawer.load(html, "http://host/newspage/newsPage.html");
            verdict.turns.push_back(drawer.stepsTaken());
            drawer.setPicture("http://host/newspage/images/foundersFair.png",
                              Texture::fromBitmap(Bitmap::filled(180, 120, 0xFF336699)));
            drawer.redraw(770, *target);
            verdict.isShown = target->numChildren() > 0;
        } catch (const std::runtime_error&) {
        }
        // Stands after the try block to record the turn that threw as well. A page shown has two
        // entries, its load and its redraw; one refused while loading has one.
        verdict.turns.push_back(drawer.stepsTaken());
        return verdict;
    };
    const auto onBoth = [&](const std::string& html) {
        const Verdict fast = show(html);
        Verdict slow;
        onASlowThread([&] { slow = show(html); });
        // Compares the steps of every turn and not just the outcome, so any dependence on the
        // clock would show.
        EXPECT_EQ(slow, fast);
        return fast;
    };

    for (const std::string language : {"en", "th"}) {
        SCOPED_TRACE(language);
        const std::string honest = read("newsPage_" + language + ".html");
        ASSERT_FALSE(honest.empty());
        const Verdict verdict = onBoth(honest);
        EXPECT_TRUE(verdict.isShown);
        // Leaves the real pages a tenfold margin below the allowance of a turn.
        EXPECT_LT(std::ranges::max(verdict.turns), PageDrawer::TURN.steps / 10);
        testing::Test::RecordProperty("steps of the " + language + " page", testing::PrintToString(verdict.turns));
    }
    const Verdict costly = onBoth(repeated("<div>", 120) + "<p>deepest<style>p div div div { color: red }</style>");
    EXPECT_FALSE(costly.isShown);
    // A single entry, equal to the whole allowance: it was refused in its load and was not
    // redrawn.
    EXPECT_THAT(costly.turns, ElementsAre(PageDrawer::TURN.steps));
}

TEST(SheetBounds, ASheetIsCutBeforeTheFirstRuleThatItsParserWouldTakeLongOver)
{
    // One level short of the bound, so a plain rule inside still fits. If the bound were 3, this
    // would open two blocks and p{} would be the third level; with another media block between
    // them, p{} would be the fourth and be cut.
    const std::string deepest = repeated("@media screen{", int(MAX_SHEET_DEPTH) - 1);
    // One part short of the bound: a "p" after it just fits, and "p>p" is one too many.
    const std::string longest = repeated("p ", int(MAX_SELECTOR_PARTS) - 1);
    // A cut drops everything from that place on, later good rules included, and closes the media
    // blocks that are still open. Comments are taken out, and other blocks are kept or dropped
    // whole.
    const struct {
        const char* what;
        std::string sheet;
        std::string bounded;
    } cases[] = {
        {"comments", "a { b: c } /* d { e: f } */ g{}", "a { b: c }  g{}"},
        {"blocks left open", "@media screen { p { color: red", "@media screen { p { color: red}}"},
        {"at-rules whose blocks hold blocks", "@keyframes k { from { a: b } } @font-face { c: d }",
         "@keyframes k { from { a: b } } @font-face { c: d }"},
        {"media blocks as deep as they may nest", "a{}" + deepest + "p{}",
         "a{}" + deepest + "p{}" + repeated("}", int(MAX_SHEET_DEPTH) - 1)},
        {"a media block whose rules nest too deep", "a{}" + deepest + "@media print{p{}} b{}",
         "a{}" + deepest + "@media print{" + repeated("}", int(MAX_SHEET_DEPTH))},
        {"another block nested too deep", "a{}@supports (x:y){" + deepest + "p{}}}", "a{}"},
        {"a selector as long as it may be", "a{}" + longest + "p{} b{}", "a{}" + longest + "p{} b{}"},
        {"a selector too long", "a{}" + longest + "p>p{} b{}", "a{}"},
        {"parentheses in a selector", "a{} b" + repeated(":not(", int(MAX_SELECTOR_PARTS)) + "p{} c{}", "a{} "},
        {"a brace that closes nothing", "a{} } p{color:red} b{}", "a{} "},
        {"a rule whose block holds a block", "@media screen{a{} p{b{c:d}} e{}}", "@media screen{a{} }"},
    };
    for (const auto& [what, sheet, bounded] : cases) {
        SCOPED_TRACE(what);
        EXPECT_EQ(BoundedSheet(sheet).text(), bounded);
        // What was bounded is kept as it is.
        EXPECT_EQ(BoundedSheet(bounded).text(), bounded);
    }
}

TEST_F(PageDrawing, ASheetOfNestedMediaBlocksIsCutWhereItNestsTooDeepInThePageOrLinkedFromIt)
{
    // The parser copies what is inside a media block at each level, all of a sheet's bytes a thousand times.
    const std::string nested =
        "h1 { color: #00ff00 }" + repeated("@media screen{", 1000) + "p { color: #ff0000 }" + repeated("}", 1000);
    const std::string html = "<h1>Head</h1><p>Low</p>";
    for (const bool isLinked : {false, true}) {
        SCOPED_TRACE(isLinked ? "linked" : "in the page");
        drawer.setStylesheet("http://host/nested.css", nested);
        drawer.load(isLinked ? "<link rel='stylesheet' href='nested.css'>" + html
                             : html + "<style>" + nested + "</style>",
                    "http://host/");
        // A small share of the allowance, so the sheet was cut before its nesting could cost
        // anything much.
        EXPECT_LT(drawer.stepsTaken(), PageDrawer::TURN.steps / 100);
        drawer.redraw(300, *page);
        EXPECT_EQ(textOf("Head").runs().at(0).format.color, GREEN);
        EXPECT_EQ(textOf("Low").runs().at(0).format.color, WHITE);
    }
    // In a page the cut ends inside the style element: its closing tag is kept, so the markup
    // after it is not swallowed.
    EXPECT_THAT(BoundedPage(html + "<style>a{}}b{}</style>").text(), testing::HasSubstr("<style>a{}</style>"));
}

TEST_F(PageDrawing, FormattingTagsLeftOpenPastTheirBoundCutThePageAndThoseOpenedAgainCount)
{
    // Opens exactly as many as are allowed. The differing ids matter, because an HTML parser keeps
    // at most three identical formatting elements to open again.
    std::string open = "<p>";
    for (std::size_t i = 0; i < MAX_OPEN_FORMATTING_TAGS; ++i)
        open += "<b id=" + std::to_string(i) + ">";
    // The italic tag is one past the bound, so the page ends just before it.
    drawer.load(open + "kept<i>cut", "http://host/");
    drawer.redraw(300, *page);
    EXPECT_THAT(texts(), ElementsAre("kept"));

    // The parser opens all of them again in each paragraph: a few bytes making thousands of elements.
    EXPECT_THROW(drawer.load(open + repeated("</p><p>x", 1000), "http://host/"), std::runtime_error);
    EXPECT_EQ(drawer.layout(300), 0);

    // Closed ones are not counted, nor links, each of which closes the one before.
    drawer.load(repeated("<b>bold</b><a href=x>link", 100) + "<p>end", "http://host/");
    drawer.redraw(300, *page);
    EXPECT_THAT(texts(), Contains("end"));
}

} // namespace
} // namespace tarrowind
