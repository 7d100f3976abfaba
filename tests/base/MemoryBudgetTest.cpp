#include "base/MemoryBudget.h"

#include <gtest/gtest.h>

namespace tarrowind {
namespace {

struct Things : MemoryBudget<Things> {
    static constexpr std::uint64_t BUDGET = 100;
    static constexpr std::uint64_t MOST_IN_ONE_LOAD = 60;
};

TEST(MemoryBudget, ALoadPastItsOwnBoundIsRefusedThoughTheBudgetHasRoomAndLeavesTheRoomToTheNext)
{
    const auto hostile = Things::newLoad();
    Things::Charge first(hostile);
    Things::Charge second(hostile);
    ASSERT_TRUE(first.grow(40));
    ASSERT_TRUE(second.grow(20));
    // The load holds its bound: one byte more is refused, with the load named as what it would pass.
    EXPECT_FALSE(second.grow(1));
    EXPECT_EQ(second.pastWhat(), "what one load may take of that budget, 60 bytes");
    EXPECT_EQ(Things::held(), 60U);
    EXPECT_EQ(hostile->held(), 60U);

    // An honest load beside it takes the rest of the budget, and past that the budget is what it would pass.
    Things::Charge honest(Things::newLoad());
    EXPECT_TRUE(honest.grow(40));
    EXPECT_FALSE(honest.grow(1));
    EXPECT_EQ(honest.pastWhat(), "its budget of 100 bytes");

    // What a charge gives back, moved or not, its load may take again.
    Things::Charge moved = std::move(first);
    moved.shrink(10);
    EXPECT_EQ(hostile->held(), 50U);
    moved.release();
    EXPECT_EQ(hostile->held(), 20U);
    EXPECT_EQ(Things::held(), 60U);
    EXPECT_EQ(Things::takeMostHeld(), 100U);
    EXPECT_EQ(Things::takeMostHeld(), 60U);
}

} // namespace
} // namespace tarrowind
