/*
 * Follows styled text from pattern to display: StringUtils::format fills placeholders,
 * generateClassSpanStrings supplies the span tags and protected values for them, and an HTML
 * renderer turns the result into runs of text with a format each. Comparing those runs shows a
 * lost tag, a wrong look or a missing blank. Helpers for numerals, colours, lists and changing
 * tips are checked beside it.
 */
#include "game/ui/DisplayUtil.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/controls/RandomTextSwappingComponent.h"
#include "game/ui/theme/UITheme.h"
#include "game/utils/ArrayUtil.h"
#include "game/utils/ColorUtil.h"
#include "game/utils/StringUtils.h"
#include "support/GameFixture.h"

#include <gmock/gmock.h>

#include <set>

namespace tarrowind {
namespace {

using testing::ElementsAre;

struct StyledTextTest : testing::Test, GameFixture {
    // Makes a new renderer for each text, so nothing of an earlier text can carry over.
    static std::vector<TextRun> runsOf(const std::string& text,
                                       const TextRendererFactory& factory = UITheme::levelMultiLineTextRenderer)
    {
        const auto renderer = factory();
        renderer->setText(text);
        return renderer->runs();
    }

    const TextFormat title{{"Roboto"}, 24, 0xFFFFFF};
};

TEST(StringUtilsTest, PlaceholdersAreFilledInTheOrderOfTheirIndices)
{
    EXPECT_EQ(StringUtils::format("{0} of {1}, {0}", 3, 4000.0), "3 of 4000, 3");
    // Indices are filled one after another over the whole string: {0} turns it into {1}{1}, and
    // then both become x.
    EXPECT_EQ(StringUtils::format("{0}{1}", "{1}", "x"), "xx");
    // An index without a value stays as written.
    EXPECT_EQ(StringUtils::format("a{2}", 0.5), "a{2}");
    EXPECT_EQ(StringUtils::getMultilineString("Old Tower Rat"), "Old\nTower\nRat");
    EXPECT_EQ(StringUtils::doubleDigitFormat(7) + StringUtils::doubleDigitFormat(10), "0710");
    // 1500000 / 1048576 = 1.4305, shown with two decimals.
    EXPECT_EQ(StringUtils::bytesToString(1'500'000), "1.43");
    EXPECT_FALSE(StringUtils::isNotEmptyText(" \t"));
}

TEST(SmallUtilitiesTest, NumeralsColoursAndDuplicates)
{
    // 0 gives an empty numeral, and 4000 stays in digits.
    for (const auto& [number, numeral] : {std::pair{0, ""}, {14, "XIV"}, {1994, "MCMXCIV"}, {4000, "4000"}})
        EXPECT_EQ(DisplayUtil::arabicToRoman(number), numeral);

    // The second argument is the percentage taken off each channel: 255 * 0.67 = 170.85 rounds to
    // 171 (AB), and 128 * 0.67 = 85.76 to 86 (56).
    EXPECT_EQ(ColorUtil::darkenColor(0xFF8000, 33), 0xAB5600u);
    EXPECT_EQ(ColorUtil::darkenColor(0xFFFFFF, 50), 0x808080u);
    // NaN darkens nothing, but the alpha byte is still dropped.
    EXPECT_EQ(ColorUtil::darkenColor(0xFF123456, NaN), 0x123456u);

    std::vector list{1, 2, 1, 3, 2};
    ArrayUtil::removeDuplicates(list);
    EXPECT_THAT(list, ElementsAre(1, 2, 3));
}

TEST_F(StyledTextTest, SpansTakeTheirClassesLookAndSetTheBlocks)
{
    const auto renderer = UITheme::levelMultiLineTextRenderer();
    // {0} is the closing tag, followed by the opening tags in the order of the classes and then by
    // the values: {1} and {2} are tags here, and {3} is 12.
    renderer->setText(StringUtils::format("{1}LVL\n{0} {2}{3}{0}<b>!</b><span>?</span>",
                                          StringUtils::generateClassSpanStrings({"darkTitle", "darkLevel"}, {12})));

    // The blank between two spans is a run of its own, in the look of the span before it. Tags
    // without a class get the default format.
    EXPECT_THAT(renderer->runs(),
                ElementsAre(TextRun{"LVL\n", {{"Roboto"}, 24, 0x838487}}, TextRun{" ", {{"Roboto"}, 24, 0x838487}},
                            TextRun{"12", {{"Roboto"}, 46, 0x838487}}, TextRun{"!", {}}, TextRun{"?", {}}));
    EXPECT_EQ(renderer->style().align, TextAlign::Center);
    EXPECT_EQ(renderer->style().leading, -3);
}

TEST_F(StyledTextTest, ABlankBetweenSpansIsAsWideAsASpaceOfTheSpanBeforeIt)
{
    const auto renderer = TextRenderUtils::createHtmlRenderer(
        ".normal{font-family: Roboto; font-size: 24} .highlight{font-family: Roboto-Bold; font-size: 24}")();
    const auto spans = StringUtils::generateClassSpanStrings({"normal", "highlight"});
    const auto widthOf = [&](const char* pattern) {
        renderer->setText(StringUtils::format(pattern, spans));
        return renderer->layout().width();
    };

    // The blank lies between the spans in the first pattern and inside the first span in the
    // second.
    EXPECT_NEAR(widthOf("{1}to{0} {2}enchant{0}"), widthOf("{1}to {0}{2}enchant{0}"), 0.5);
}

TEST_F(StyledTextTest, AnOutsideValueShowsAsItIs)
{
    // {3} is also the index of the value x. It has to stay as text, so a value must be protected
    // from later replacements by format as well as from the markup reader.
    const std::string name = "<b>Tom &amp; Jo {3}";
    const auto text = StringUtils::format("{1}{2}{0}", StringUtils::generateClassSpanStrings({"title"}, {name, "x"}));

    EXPECT_THAT(runsOf(text), ElementsAre(TextRun{name, title}));
}

TEST_F(StyledTextTest, ABareAmpersandIsReadAsItselfAndTheSpansKeepTheirLooks)
{
    EXPECT_THAT(runsOf("<span class='title'>Fish & Chips</span> &amp; &more;"),
                ElementsAre(TextRun{"Fish & Chips", title}, TextRun{" & &more;", {}}));
}

TEST_F(StyledTextTest, FaultyMarkUpAndRulesAreReportedAndStillShown)
{
    errors.expect("HTML text rendering error <span>open");
    EXPECT_THAT(runsOf("<span>open"), ElementsAre(TextRun{"<span>open", {}}));

    errors.expect("mutliple XML levels");
    // The text of the inner span is left out, while the outer span keeps its own text and look.
    EXPECT_THAT(runsOf("<span class='title'>a<span>b</span>c</span>"), ElementsAre(TextRun{"ac", title}));

    errors.expect("Unknown font used for CSS: Gothic");
    errors.expect("HTML text cannot handle property fontWeight");
    const auto odd = TextRenderUtils::createHtmlRenderer(".a{font-family:Gothic;font-weight: bold;letter-spacing:0}");
    EXPECT_THAT(runsOf("<span class='a'>x</span>", odd), ElementsAre(TextRun{"x", {{"Roboto"}}}));
}

TEST_F(StyledTextTest, AnotherLanguageGetsTheWorldFontOnceTheThemeIsRebuilt)
{
    UITheme::instance().preLoaderInit();
    // The language is set before mainAssetsInit, which rebuilds the theme with the fonts chosen
    // for it.
    FontHelper::init("ja");
    UITheme::instance().mainAssetsInit();

    EXPECT_EQ(runsOf("<span class='levelSmall'>1</span>").at(0).format.font, FontDescription{"World"});
    EXPECT_FALSE(FontHelper::ROBOTO_ITALIC_DESC().italic);
    EXPECT_TRUE(FontHelper::ROBOTO_BOLD_DESC().bold);
}

TEST_F(StyledTextTest, TipsAreNotRepeatedWhileThereAreOthers)
{
    for (const auto& [tips, run] : {std::pair{"a", 1u}, {"a|b", 2u}, {"a|b|c|d", 4u}, {"a|b|c|d|e|f", 5u}}) {
        const auto label = make<RandomTextSwappingComponent>();
        label->setLastShownHistoryCount(3);
        label->setText(tips, "|");

        std::string shown;
        for (int i = 0; i < 30; ++i) {
            label->setNewTip();
            shown += label->text();
        }
        // A tip is one letter, so shown is the sequence itself, and no window of run letters may
        // hold a letter twice. With 6 tips and a count of 3 any five in a row differ; with fewer
        // tips, as many as there are.
        for (auto first = shown.begin(); first + run <= shown.end(); ++first)
            ASSERT_EQ(std::set(first, first + run).size(), run) << shown;
    }
}

} // namespace
} // namespace tarrowind
