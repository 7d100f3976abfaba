/*
 * Covers text handling that counts in characters rather than bytes, line breaking by language,
 * joining paths under a folder, and seeded random numbers.
 */
#include "base/Files.h"
#include "base/Random.h"
#include "base/Unicode.h"

#include <gmock/gmock.h>

#include <array>

namespace tarrowind {

TEST(Unicode, NeverSplitsACharacter)
{
    // The five characters take 1, 2, 3, 4 and 1 bytes, so an index counted in bytes would cut one
    // apart.
    const std::string text = "aé漢😀z";
    EXPECT_EQ(characterCount(text), 5U);
    EXPECT_EQ(substring(text, 1, 3), "é漢😀");
    EXPECT_EQ(substring(text, 4), "z");
    EXPECT_EQ(substring(text, 9, 2), "");
    EXPECT_EQ(fromCodePoints(toCodePoints(text)), text);
    EXPECT_EQ(toUpperCase("straße жук"), "STRASSE ЖУК");
    EXPECT_EQ(toLowerCase("ÉI"), "éi");
    EXPECT_EQ(trimmed("\u3000 a é\t\n"), "a é");
    EXPECT_EQ(trimmed("  "), "");
}

TEST(Unicode, ReplacesIllFormedSequences)
{
    // In order: a byte that UTF-8 never uses, a sequence cut short, an overlong slash and an
    // encoded surrogate.
    for (const char* text : {"\xFF", "a\xE6\xBC", "\xC0\xAF", "\xED\xA0\x80"}) {
        EXPECT_FALSE(isValidUtf8(text));
        EXPECT_THAT(toValidUtf8(text), testing::EndsWith("\uFFFD"));
    }
    // The replacement character is itself valid text, so finding one does not prove damage.
    EXPECT_TRUE(isValidUtf8("\uFFFD"));
}

TEST(Unicode, AnAbbreviationKeepsWholeCharactersAndMarksTheCut)
{
    EXPECT_EQ(abbreviated("short", 5), "short");
    EXPECT_EQ(abbreviated("longer", 5), "long\u2026");
    EXPECT_EQ(abbreviated("\u00e9\u6f22\U0001F600z\u00e9", 4), "\u00e9\u6f22\U0001F600\u2026");
    EXPECT_EQ(abbreviated("ab\xff", 3), "ab\uFFFD");

    // Each of these 67,108,864 bytes is a broken sequence of its own; the result still has 300
    // characters, the mark of the cut included.
    const std::string huge(64 << 20, '\xe9');
    EXPECT_EQ(characterCount(abbreviated(huge, 300)), 300U);
}

TEST(Unicode, LinesBreakByTheRulesOfTheirLanguage)
{
    const auto pieces = [](const std::string& text, const std::string& language) {
        std::vector<std::string> split;
        std::size_t start = 0;
        // The breaks are byte offsets of the ends of pieces, the last being the end of the text.
        // Empty text therefore gives one break at 0 and one empty piece.
        for (const std::size_t end : lineBreaks(text, language)) {
            split.push_back(text.substr(start, end - start));
            start = end;
        }
        return split;
    };
    using Pieces = std::vector<std::string>;
    const struct {
        std::string language;
        std::string text;
        Pieces pieces;
    } cases[] = {
        {"en", "The old tower", {"The ", "old ", "tower"}},
        // A number stays with its counter, a word with its particle.
        {"ja", "ヒーロー10人", {"ヒーロー", "10人"}},
        {"ja", "100を賭ける", {"100を", "賭ける"}},
        {"ja-JP", "ヒーロー10人", {"ヒーロー", "10人"}},
        // Korean breaks between its words.
        {"ko", "영웅 10명을 얻으세요", {"영웅 ", "10명을 ", "얻으세요"}},
        // Thai writes no spaces between words, and its dictionary finds them.
        {"th", "ได้รับรางวัล", {"ได้", "รับ", "รางวัล"}},
        // Chinese breaks between characters, but not inside the words of its dictionary.
        {"zh-CN", "获得10位英雄", {"获得", "10", "位", "英雄"}},
        {"zh-CN", "将进度安全地保存在云端。", {"将", "进度", "安全", "地", "保存", "在", "云", "端。"}},
        {"zh-TW", "將進度安全地儲存在雲端", {"將", "進度", "安全", "地", "儲存", "在", "雲端"}},
        {"xx", "a b", {"a ", "b"}},
        {"ja", "", {""}},
    };
    for (const auto& each : cases)
        EXPECT_EQ(pieces(each.text, each.language), each.pieces) << each.language << ": " << each.text;
}

TEST(SafeJoin, StaysInsideItsFolder)
{
    EXPECT_EQ(safeJoin("/art", "SD/a.png"), "/art/SD/a.png");
    // The first ".." cancels "SD", while "..a" is an ordinary name.
    EXPECT_EQ(safeJoin("/art", "SD/../..a"), "/art/..a");

    using namespace std::string_view_literals;
    // Names that resolve to the folder itself are refused too. "../art2/a" would pass a plain
    // comparison with the prefix "/art", and the sv suffix keeps the NUL in the last name, where a
    // C string would end at "a".
    for (const auto name : {""sv, "."sv, "a/.."sv, ".."sv, "../art2/a"sv, "a/../../b"sv, "/etc/passwd"sv, "a\0b"sv})
        EXPECT_EQ(safeJoin("/art", name), std::nullopt) << name;
}

TEST(Random, RepeatsForASeedAndCoversItsRangeEvenly)
{
    EXPECT_EQ(Random(7).next(), Random(7).next());
    EXPECT_NE(Random(7).next(), Random(8).next());

    Random random(1);
    std::array<int, 4> counts{};
    for (int draw = 0; draw < 2000; ++draw) {
        // The upper end is excluded, so between gives 2 to 5 and at would throw on a 6. Two draws
        // per round make 4000 over four slots, hence about 1000 in each.
        ++counts.at(static_cast<std::size_t>(random.between(2, 6)) - 2);
        ++counts.at(random.index(4));
    }
    for (const int count : counts)
        EXPECT_NEAR(count, 1000, 100);
}

} // namespace tarrowind
