#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tarrowind::proto {
struct CardTemplateTO;
struct EnchantPatternTemplateTO;
} // namespace tarrowind::proto

namespace tarrowind::rules {

class FormulaExpression;

/// What enchanting has added to one card.
struct CardGrowth {
    int level = 1;
    int bonusAttack = 0;
    int bonusDefence = 0;
    int bonusHealth = 0;
    double bonusSpeed = 0;
};

struct ResourceAmount {
    std::string resourceId;
    int amount = 0;
};

/// Finds a named formula of the content, or throws.
using FormulaLookup = std::function<const FormulaExpression&(std::string_view name)>;

bool coversLevel(const proto::EnchantPatternTemplateTO& pattern, int level);

/// The card one level on. The gains come from the pattern of the level that is left.
CardGrowth grown(CardGrowth growth, const proto::CardTemplateTO& card, const proto::EnchantPatternTemplateTO& pattern);

/// What reaching the level costs, by the pattern of the level that is reached.
std::vector<ResourceAmount> enchantCosts(const proto::EnchantPatternTemplateTO& pattern, int level,
                                         const FormulaLookup& findFormula);

/// What selling pays: one entry for each resource.
std::vector<ResourceAmount> sellPrices(const proto::CardTemplateTO& card, int level, const FormulaLookup& findFormula);

} // namespace tarrowind::rules
