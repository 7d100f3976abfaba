/*
 * Checks how text runs become lines, carets and pixels, through the sizes, positions and bitmaps
 * that a TextLayout reports. Most tests lay out a single run of size 20 with layOut() and compare
 * widths with each other, not with fixed numbers, so that they do not depend on the exact measures
 * of a font. Caret indices are byte offsets into the UTF-8 text. The language and the registered
 * names are set through static calls on Fonts, outside any one layout.
 */
#include "engine/text/Fonts.h"
#include "engine/text/TextLayout.h"

#include <gmock/gmock.h>

namespace tarrowind {
namespace {

TextLayout layOut(const std::string& text, const ParagraphStyle& style = {}, FontDescription font = {})
{
    return TextLayout({{text, {.font = std::move(font), .size = 20}}}, style);
}

TEST(TextLayout, LinesAreAsHighAsTheirLargestFontPlusLeading)
{
    // A line is 1.2 times its largest size: 12 for size 10, and 48 for the second line, where 40
    // outweighs 20. Leading counts once, between the two lines. Empty text still has one line, and
    // other scripts do not make a line higher.
    const std::vector<TextRun> banner{{"LVL\n", {.size = 10}}, {"12", {.size = 40}}, {"+", {.size = 20}}};

    EXPECT_EQ(TextLayout(banner, {}).height(), 12 + 48);
    EXPECT_EQ(TextLayout(banner, {.leading = -3}).height(), 12 + 48 - 3);
    EXPECT_EQ(layOut("").height(), 24);
    EXPECT_EQ(layOut("勇者 용사 นักรบ").height(), 24);
}

TEST(TextLayout, WrapsOnlyWhenAskedAndNeverAtItsOwnMeasuredWidth)
{
    for (const std::string text : {"The old tower stands alone", "古老的塔楼独自矗立在山上", "Unbreakablylongname"}) {
        // The measured width must be enough for the text it came from; a value rounded down would
        // push the last word to a second line.
        const double natural = layOut(text).width();
        EXPECT_EQ(layOut(text, {.width = natural, .wordWrap = true}).numLines(), 1) << text;
        EXPECT_EQ(layOut(text, {.width = 100}).numLines(), 1) << text;

        const TextLayout wrapped = layOut(text, {.width = 100, .wordWrap = true});
        EXPECT_GT(wrapped.numLines(), 1) << text;
        EXPECT_LE(wrapped.width(), 100) << text;
    }
}

TEST(TextLayout, BreaksLinesByTheRulesOfItsLanguage)
{
    Fonts::setLanguage("ja");
    const double unbroken = layOut("ヒーロー10").width();
    // Room for all but the counter: the number goes down with it.
    const TextLayout count = layOut("ヒーロー10人", {.width = unbroken + 2, .wordWrap = true});
    // The carets before and after the 1 share a line below the first, so 10 was neither split nor
    // left behind.
    EXPECT_EQ(count.numLines(), 2);
    EXPECT_EQ(count.caretBounds(std::string("ヒーロー").size()).y,
              count.caretBounds(std::string("ヒーロー1").size()).y);
    EXPECT_GT(count.caretBounds(std::string("ヒーロー").size()).y, 0);

    // A phrase wider than its box is broken where it must, and does not run out of it.
    const TextLayout phrase = layOut("ヒーローを", {.width = 50, .wordWrap = true});
    EXPECT_GT(phrase.numLines(), 1);
    EXPECT_LE(phrase.width(), 50);

    // The other words of its text stay whole.
    Fonts::setLanguage("ko");
    const std::string word = "클라우드에";
    const std::string text = "가나다라마바사아자차카타파하가나다라 " + word;
    // Where the last syllable starts: on the line of the word's first caret if the word is whole.
    const std::size_t lastSyllable = text.size() - std::string("에").size();
    const double wordWidth = layOut(word).width();
    // Each width holds the last word, but is less than two of it, too narrow for the 18 syllables
    // before it. Those must be broken while the last word must not.
    for (double width = wordWidth + 1; width < 2 * wordWidth; width += 3) {
        const TextLayout layout = layOut(text, {.width = width, .wordWrap = true});
        EXPECT_EQ(layout.caretBounds(text.find(word)).y, layout.caretBounds(lastSyllable).y) << width;
        EXPECT_LE(layout.width(), width);
    }
    // The language outlives this test, so it is put back for the ones that follow.
    Fonts::setLanguage("en");
}

TEST(TextLayout, AlignsAndJustifies)
{
    const double width = layOut("Gold").width();
    EXPECT_NEAR(layOut("Gold", {.width = 200, .align = TextAlign::Center}).caretBounds(0).x, 100 - width / 2, 1);
    EXPECT_NEAR(layOut("Gold", {.width = 200, .align = TextAlign::Right}).caretBounds(4).x, 200, 1);

    const std::string text = "to be or marvellously not";
    // Index 7 lies before the r of "or", in the last word of the first line. Justified, that word
    // moves towards the edge at 130.
    EXPECT_LT(layOut(text, {.width = 130, .wordWrap = true}).caretBounds(7).x, 100);
    EXPECT_GT(layOut(text, {.width = 130, .wordWrap = true, .align = TextAlign::Justify}).caretBounds(7).x, 110);
}

TEST(TextLayout, CaretsLieBetweenCharacters)
{
    const TextLayout layout = layOut("aé勇\nb");
    // The first bytes of the characters, and the end: é takes 2 bytes and 勇 takes 3, so the line
    // break is at 6 and b at 7.
    for (const std::size_t index : {0, 1, 3, 6, 7, 8})
        EXPECT_EQ(layout.caretIndexAt(layout.caretBounds(index).center() + Point{1, 0}), index);
    // Points far outside are drawn to the nearest line and its end: 6 is before the line break, 7
    // the start of the last line.
    EXPECT_EQ(layout.caretIndexAt({1e9, -50}), 6u);
    EXPECT_EQ(layout.caretIndexAt({-1e9, 500}), 7u);
}

TEST(TextLayout, OutsideTextIsShownAsItIs)
{
    EXPECT_GT(layOut("<b>a</b>").width(), 4 * layOut("a").width());
    // The length is given because the text holds a zero byte, which would otherwise end it.
    EXPECT_GT(layOut(std::string("a\xFF\0bc", 5)).width(), layOut("abc").width());
    EXPECT_LE(layOut(std::string(3000, 'W')).rasterize(2).bitmap.width, 4096);
}

TEST(TextLayout, RegisteredNamesChooseTheFace)
{
    Fonts::registerFont("Heavy", {"Noto Serif", true});
    const auto widthIn = [](FontDescription font) {
        return layOut("Heroes of the marsh", {}, std::move(font)).width();
    };

    // The name is asked for without the flag, so the heavier face comes from the registration.
    EXPECT_EQ(widthIn({"Heavy"}), widthIn({"_serif", true}));
    EXPECT_GT(widthIn({"Heavy"}), widthIn({"_serif"}));
}

TEST(TextLayout, IsRasterisedInItsColourAtTheScaleAskedFor)
{
    const TextLayout layout({{"█", {.size = 20, .color = 0xFF8000}}}, {});
    const Bitmap small = layout.rasterize(1).bitmap;
    const Bitmap large = layout.rasterize(4).bitmap;

    EXPECT_GT(large.width, 2 * small.width);
    // Pixels are ARGB, with alpha in the top byte; the corner is outside the glyph and stays
    // clear.
    EXPECT_EQ(large.pixel(large.width / 2, large.height / 2), 0xFFFF8000);
    EXPECT_EQ(large.pixel(0, 0), 0u);

    // A run at alpha 0 takes its room and draws nothing.
    const TextLayout unseen({{"█", {.size = 20}}, {"█", {.size = 20, .color = 0xFF8000, .alpha = 0}}}, {});
    const Bitmap drawn = unseen.rasterize(4).bitmap;
    EXPECT_NEAR(unseen.width(), 2 * layout.width(), 1);
    // Three quarters across is the middle of the unseen block, one quarter that of the block in
    // default black.
    EXPECT_EQ(drawn.pixel(drawn.width * 3 / 4, drawn.height / 2), 0u);
    EXPECT_EQ(drawn.pixel(drawn.width / 4, drawn.height / 2), 0xFF000000);
}

} // namespace
} // namespace tarrowind
