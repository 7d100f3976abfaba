/*
 * Works out what enchanting adds to a card, what it costs and what the card sells for, from
 * formulas and amounts in the templates. Growth is stepwise: grown takes the totals so far and
 * returns the next ones, so levels must be taken in order, one call each. Costs and prices share
 * one helper that chooses between a named formula and a fixed amount.
 */
#include "rules/CardGrowth.h"

#include "base/Numbers.h"
#include "proto/Cards.h"
#include "rules/formula/FormulaExpression.h"

#include <algorithm>
#include <cmath>

namespace tarrowind::rules {

namespace {

int amountAtLevel(const proto::ResourceTemplateTO& entry, double level, const FormulaLookup& findFormula)
{
    // A formula wins over a fixed amount, and an entry with neither counts as 0.
    if (entry.amountFormulaId)
        return toInt(findFormula(*entry.amountFormulaId).calculate({level}));
    return entry.amount.value_or(0);
}

} // namespace

bool coversLevel(const proto::EnchantPatternTemplateTO& pattern, int level)
{
    // Both ends belong to the range: {1, 10} covers 10 but not 11. A range without exactly two
    // numbers covers no level.
    const auto& range = pattern.levelRange;
    return range.size() == 2 && range[0] <= level && level <= range[1];
}

CardGrowth grown(CardGrowth growth, const proto::CardTemplateTO& card, const proto::EnchantPatternTemplateTO& pattern)
{
    // Raised before the formulas run, so a card that leaves level 4 is calculated with 5.
    const double level = ++growth.level;
    const auto raise = [level](int& bonus, const auto& formula, double base) {
        // Each step rounds up by itself: a gain of 2.1 adds 3, and two such steps add 6, not 5.
        if (formula)
            bonus = toInt(bonus + std::ceil(FormulaExpression(*formula).calculate({base, level})));
    };
    raise(growth.bonusAttack, pattern.attack, card.attack);
    raise(growth.bonusDefence, pattern.defence, card.defence);
    raise(growth.bonusHealth, pattern.health, card.health);
    // Speed keeps its fraction, and its formula takes the base alone, without the level.
    if (pattern.speed)
        growth.bonusSpeed += FormulaExpression(*pattern.speed).calculate({card.speed});
    return growth;
}

std::vector<ResourceAmount> enchantCosts(const proto::EnchantPatternTemplateTO& pattern, int level,
                                         const FormulaLookup& findFormula)
{
    std::vector<ResourceAmount> costs;
    for (const auto& entry : pattern.cost)
        costs.push_back({entry.resourceId, amountAtLevel(entry, level, findFormula)});
    return costs;
}

std::vector<ResourceAmount> sellPrices(const proto::CardTemplateTO& card, int level, const FormulaLookup& findFormula)
{
    std::vector<ResourceAmount> prices;
    for (const auto& entry : card.sellPrices) {
        // Entries for the same resource are merged: 5 and 7 give a single entry of 12, at the
        // place of the first.
        auto price = std::ranges::find(prices, entry.resourceId, &ResourceAmount::resourceId);
        if (price == prices.end())
            price = prices.insert(price, {entry.resourceId});
        price->amount = wrappingSum(price->amount, amountAtLevel(entry, level, findFormula));
    }
    return prices;
}

} // namespace tarrowind::rules
