#pragma once

#include "rules/formula/FormulaExpression.h"

#include <optional>

namespace tarrowind::proto {
struct LeaderSkillTemplateTO;
}

namespace tarrowind::rules {

/// What a leader skill adds to each stat of every fighter of its side.
class LeaderBonus {
public:
    /// Throws for a formula that does not compile.
    explicit LeaderBonus(const proto::LeaderSkillTemplateTO& leaderSkill);

    int getBonusAttack(double base) const { return wholeBonus(_attackFormula, base); }
    int getBonusDefence(double base) const { return wholeBonus(_defenceFormula, base); }
    int getBonusHealth(double base) const { return wholeBonus(_healthFormula, base); }
    double getBonusSpeed(double base) const { return bonus(_speedFormula, base); }

private:
    using Formula = std::optional<FormulaExpression>;

    static double bonus(const Formula& formula, double base);
    static int wholeBonus(const Formula& formula, double base);

    Formula _attackFormula;
    Formula _defenceFormula;
    Formula _healthFormula;
    Formula _speedFormula;
};

} // namespace tarrowind::rules
