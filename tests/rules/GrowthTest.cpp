/*
 * Checks the rules by which amounts grow: energy that refills with time, card stats and sell
 * prices worked out by formulas, leader bonuses and tarot uses. The time tests pass the current
 * time in as a number, so no real clock is read and boundaries can be hit to the millisecond. Much
 * of what is pinned is rounding: which way a fraction goes, and whether that happens before or
 * after a sum.
 */
#include "proto/Cards.h"
#include "proto/Tarot.h"
#include "proto/Tuning.h"
#include "rules/CardGrowth.h"
#include "rules/Harvestable.h"
#include "rules/LeaderBonus.h"
#include "rules/Progression.h"

#include <gtest/gtest.h>

#include <functional>

namespace tarrowind::rules {
namespace {

// Times are in milliseconds, held as doubles.
constexpr double NOW = 1'800'000'000'000;
constexpr double MINUTES = 60'000;

// A store that gains a point each 360 seconds, which is 6 minutes, up to 20, and held nothing at
// `time`.
Harvestable storeEmptyAt(double time)
{
    return Harvestable(360, 20, time);
}

proto::FormulaExpressionTO formulaOf(std::string expression, std::string variables)
{
    return {.expression = std::move(expression), .variables = std::move(variables)};
}

TEST(Energy, GrowsAPointEachPeriodUpToTheCap)
{
    EXPECT_EQ(storeEmptyAt(NOW - 200 * MINUTES).amountAt(NOW), 20);
    EXPECT_EQ(storeEmptyAt(NOW - 6 * MINUTES + 1).amountAt(NOW), 0);
    EXPECT_EQ(storeEmptyAt(NOW - 6 * MINUTES + 1).nextHarvestRemainingTime(NOW), 1);
    EXPECT_EQ(storeEmptyAt(NOW - 6 * MINUTES).amountAt(NOW), 1);
    EXPECT_EQ(storeEmptyAt(NOW - 6 * MINUTES).nextHarvestRemainingTime(NOW), 6 * MINUTES);

    auto store = storeEmptyAt(NOW - 10'000'000);
    // The cap is applied when the amount is read: 10,000,000 ms is 27 whole periods, so raising
    // the cap to 25 at once shows 25 points.
    store.updateMaxCap(25);
    EXPECT_EQ(store.amountAt(NOW), 25);
}

TEST(Energy, ASpendDropsWhatLayAboveTheCapAndStopsAtNothing)
{
    // 18 periods give 18 points and the top-up makes 22. The spend starts from the cap of 20, so
    // 19 remain, not 21.
    auto toppedUp = storeEmptyAt(NOW - 18 * 6 * MINUTES);
    toppedUp.topup(4);
    EXPECT_EQ(toppedUp.spendAt(1, NOW), 0);
    EXPECT_EQ(toppedUp.amountAt(NOW), 19);

    auto low = storeEmptyAt(NOW - 18 * MINUTES);
    // Three points are there and five are asked for; the result is the time that the two missing
    // ones take to grow, 2 * 360,000 ms.
    EXPECT_EQ(low.spendAt(5, NOW), 720'000);
    EXPECT_EQ(low.amountAt(NOW), 0);
    EXPECT_EQ(low.amountAt(NOW + 6 * MINUTES), 1) << "the shortfall is not owed";
}

TEST(Energy, AClockThatGoesBackNeverTakesTheStoreBelowNothingOrBackFromWhatItHeld)
{
    constexpr double DAYS = 24 * 60 * MINUTES;
    // A full store spent on a clock 5.5 days ahead, which then comes back.
    auto spentAhead = storeEmptyAt(NOW + 5.5 * DAYS - 200 * MINUTES);
    spentAhead.spendAt(4, NOW + 5.5 * DAYS);

    struct Case {
        const char* what;
        std::function<void(Harvestable&)> change;
        int now;
        int sixMinutesOn;
    };
    const Case cases[] = {
        {"read as it stands", [](Harvestable&) {}, 0, 0},
        {"set back by as much as the clock went", [](Harvestable& store) { store.followClockSetBack(5.5 * DAYS); }, 16,
         17},
        {"settled without knowing how far", [](Harvestable& store) { store.settleAt(NOW); }, 0, 1},
        {"spent from", [](Harvestable& store) { store.spendAt(3, NOW); }, 0, 1},
        {"refilled",
         [](Harvestable& store) {
             store.settleAt(NOW);
             store.topup(20);
         },
         20, 20},
    };
    for (const Case& test : cases) {
        // Each case changes a copy, so that they all start from the same spent store.
        Harvestable store = spentAhead;
        test.change(store);
        EXPECT_EQ(store.amountAt(NOW), test.now) << test.what;
        EXPECT_EQ(store.amountAt(NOW + 6 * MINUTES), test.sixMinutesOn) << test.what;
    }
}

TEST(Energy, TheRefillPriceWidensTheFloat)
{
    // 0.1F is slightly more than 0.1. Widened to double before multiplying, it gives just over 1,
    // which rounds up to 2; a product in float would round to exactly 1.
    EXPECT_EQ(energyRefillPrice(10, {.gemCostPerEnergy = 0.1F}), 2);
}

TEST(CardGrowth, WholeStatsRoundUpAndSpeedKeepsItsFraction)
{
    const proto::CardTemplateTO card{.attack = 42, .defence = 10, .health = 100, .speed = 2};
    const proto::EnchantPatternTemplateTO pattern{.attack = formulaOf("base/10", "base,level"),
                                                  .defence = formulaOf("-1.5", "base,level"),
                                                  .health = formulaOf("level", "base,level"),
                                                  .speed = formulaOf("-base/8", "base"),
                                                  .levelRange = {1, 10}};

    const auto growth = grown({.level = 10, .bonusAttack = 1}, card, pattern);

    // Attack is 42/10 = 4.2, rounded up to 5, plus the 1 already held. Defence rounds up from -1.5
    // to -1, health is given the level reached, 11, and speed keeps -2/8 as it is.
    EXPECT_EQ(std::tuple(growth.level, growth.bonusAttack, growth.bonusDefence, growth.bonusHealth, growth.bonusSpeed),
              std::tuple(11, 6, -1, 11, -0.25));
    EXPECT_TRUE(coversLevel(pattern, 10));
    EXPECT_FALSE(coversLevel(pattern, 11));
    // Level 2 lies between the first number and the others, but a range of three numbers does not
    // cover it.
    EXPECT_FALSE(coversLevel({.levelRange = {1, 5, 10}}, 2));
}

// At level 3 the formula gives 2.7, cut to 2 for each dust entry, and the two are merged into one
// price of 4; cutting the sum of 5.4 would give 5. The formula replaces the fixed amount of 50,
// while bark has no formula and keeps its 7.
TEST(CardGrowth, SellPricesAreCutBeforeTheyAreSummed)
{
    const FormulaExpression price("price", "level*0.9", "level");
    const proto::ResourceTemplateTO dust{.resourceId = "dust", .amount = 50, .amountFormulaId = "price"};
    const proto::CardTemplateTO card{.sellPrices = {dust, {.resourceId = "bark", .amount = 7}, dust}};

    const auto prices = sellPrices(card, 3, [&](std::string_view) -> const FormulaExpression& { return price; });

    ASSERT_EQ(prices.size(), 2U);
    EXPECT_EQ(prices[0].amount, 4);
    EXPECT_EQ(prices[1].amount, 7);
}

// Names are looked for inside the variables text, with case counting. "defenceattack" holds two
// stats but serves attack only, although defence stands first in it, and "Health" matches none.
TEST(LeaderBonus, AFormulaServesTheFirstStatThatItsVariablesName)
{
    const LeaderBonus bonus(
        {.formula = {formulaOf("100.2", "defenceattack"), formulaOf("-speed/8", "speed"), formulaOf("5", "Health")}});

    EXPECT_EQ(bonus.getBonusAttack(1), 101);
    EXPECT_EQ(bonus.getBonusDefence(1), 0);
    EXPECT_EQ(bonus.getBonusHealth(1), 0);
    EXPECT_EQ(bonus.getBonusSpeed(2), -0.25);
}

TEST(TarotUses, ComeBackOneEachPeriod)
{
    const proto::TarotTemplateTO tarot{.refillRate = 60, .maxAmount = 3};
    // Ninety minutes after the last use, one period of 60 has passed and half of the next, so one
    // use is back and the next is 30 minutes away.
    const std::tuple<double, int, std::optional<double>> cases[] = {
        {0, 3, std::nullopt}, {NOW - 90 * MINUTES, 1, 30 * MINUTES}, {NOW - 60 * MINUTES, 0, 60 * MINUTES}};
    for (const auto& [lastUse, uses, wait] : cases) {
        EXPECT_EQ(tarotUsesLeft(tarot, lastUse, NOW), uses);
        EXPECT_EQ(timeToNextTarotUse(tarot, lastUse, NOW), wait);
    }
}

} // namespace
} // namespace tarrowind::rules
