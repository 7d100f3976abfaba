/*
 * Checks that a `Text` reads, compares, joins, formats and hashes as a standard string does, and
 * that copying and moving treat its heap block properly. The first test works on values alone; the
 * second compares data pointers, so its text has to be long enough to live on the heap.
 */
#include "proto/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <unordered_set>
#include <vector>

namespace tarrowind::proto {
namespace {

TEST(Text, ReadsAndComparesLikeAStandardText)
{
    const Text text = "lastUnlockedLocation";
    const std::string same = "lastUnlockedLocation";

    EXPECT_TRUE(text == same && same == text && text == std::string_view(same) && text == same.c_str());
    EXPECT_TRUE(text != "lastUnlocked" && text < "lastUnlockedLocations" && "a" < text);
    EXPECT_EQ(text, Text(same));
    EXPECT_TRUE(Text("a") < Text("b") && std::optional<Text>(text) == std::optional<Text>(same));
    const std::vector<Text> texts{"a", text};
    EXPECT_EQ(std::ranges::find(texts, std::string_view(same)), texts.begin() + 1);
    EXPECT_EQ("<" + text + ">", "<lastUnlockedLocation>");
    EXPECT_EQ(text + text.substr(0, 4), same + "last");
    EXPECT_EQ(fmt::format("{:>22}", text), "  lastUnlockedLocation");
    // Equal hashes for equal characters are what let a `Text` and a string view stand for the same
    // key.
    EXPECT_EQ(std::hash<Text>()(text), std::hash<std::string_view>()(same));
    EXPECT_TRUE(std::unordered_set<Text>{same}.contains(text));
    EXPECT_EQ(std::string(text), same);
    EXPECT_EQ(text.c_str()[text.size()], '\0');
    // An empty text owns no block, yet `c_str()` must still point at a terminator.
    EXPECT_TRUE(Text().empty() && *Text().c_str() == '\0' && !Text().ownsBlock() && !Text("").ownsBlock());
}

TEST(Text, CopiesAndMovesKeepTheirOwnBlocks)
{
    Text text = "a text long enough for a block of its own";
    Text copy = text;
    EXPECT_NE(copy.data(), text.data());

    const char* block = text.data();
    Text moved = std::move(text);
    EXPECT_EQ(moved.data(), block) << "a block on the heap is taken, not copied";
    EXPECT_TRUE(text.empty()); // NOLINT(bugprone-use-after-move): what a move leaves is part of the type

    // A text set from a view of itself reads the old block before letting it go.
    moved = moved.view().substr(7);
    EXPECT_EQ(moved, "long enough for a block of its own");
    copy = std::move(moved);
    EXPECT_EQ(copy, "long enough for a block of its own");
}

} // namespace
} // namespace tarrowind::proto
