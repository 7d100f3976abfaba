/*
 * Checks which rows forEachAmong visits and in what order, and counts the keys it takes to show
 * that its work grows linearly with the lists.
 */
#include "devserver/Lists.h"

#include <gtest/gtest.h>

#include <string>

namespace tarrowind::devserver {
namespace {

TEST(Lists, TheRowsAmongOthersKeepTheirOrderAndCostOneWalkOfEach)
{
    long keysTaken = 0;
    const auto among = [&](const std::vector<int>& rows, const std::vector<int>& others) {
        const auto key = [&](int value) {
            ++keysTaken;
            return std::to_string(value);
        };
        std::vector<int> found;
        forEachAmong(rows, others, key, key, [&](int row) { found.push_back(row); });
        return found;
    };
    // Both 1s are found, yet 9 comes once though the others hold it twice.
    EXPECT_EQ(among({5, 1, 4, 1, 9}, {1, 9, 9, 7}), (std::vector<int>{1, 1, 9}));
    EXPECT_TRUE(among({}, {1}).empty());
    EXPECT_TRUE(among({1}, {}).empty());

    // A late reply's letters against a long run's sent ones.
    const auto keysFor = [&](int count) {
        std::vector<int> rows(count);
        std::vector<int> others(count);
        for (int each = 0; each < count; ++each) {
            rows[each] = each;
            others[each] = 2 * each;
        }
        keysTaken = 0;
        // The others are all even, so only even rows match: 125 of 250.
        EXPECT_EQ(among(rows, others).size(), static_cast<std::size_t>((count + 1) / 2));
        return keysTaken;
    };
    // Lists 16 times as long may take exactly 16 times the keys; taking keys for every pair would
    // make it 256.
    EXPECT_EQ(keysFor(4000), 16 * keysFor(250));
}

} // namespace
} // namespace tarrowind::devserver
