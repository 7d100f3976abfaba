/*
 * Sorts a leader skill's formulas into one slot for each stat when it is built, then answers each
 * bonus from its slot and the fighter's base value.
 */
#include "rules/LeaderBonus.h"

#include "base/Numbers.h"
#include "proto/Cards.h"

#include <cmath>

namespace tarrowind::rules {

LeaderBonus::LeaderBonus(const proto::LeaderSkillTemplateTO& leaderSkill)
{
    const std::pair<std::string_view, Formula*> stats[] = {
        {"attack", &_attackFormula},
        {"defence", &_defenceFormula},
        {"health", &_healthFormula},
        {"speed", &_speedFormula},
    };
    // A formula belongs to the first stat that its variables mention.
    for (const auto& formula : leaderSkill.formula) {
        // The order of the table decides: a formula on "attack,speed" goes to attack alone.
        for (const auto& [word, slot] : stats) {
            if (formula.variables.find(word) != std::string::npos) {
                // Compiles the formula in place and replaces an earlier one, so the last formula
                // for a stat counts.
                slot->emplace(formula);
                break;
            }
        }
    }
}

double LeaderBonus::bonus(const Formula& formula, double base)
{
    // A stat without a formula gains nothing.
    return formula ? formula->calculate({base}) : 0;
}

int LeaderBonus::wholeBonus(const Formula& formula, double base)
{
    // Rounds up, so 2.1 adds 3; speed does not pass through here and keeps its fraction.
    return toInt(std::ceil(bonus(formula, base)));
}

} // namespace tarrowind::rules
