#pragma once

#include "proto/Skills.h"
#include "rules/formula/FormulaExpression.h"

#include <optional>

namespace tarrowind {

/// A card's special action, shared by all the cards that have it. The content store owns it.
class Skill {
public:
    /// Throws for a formula that does not compile.
    explicit Skill(const proto::SkillTemplateTO& skillTemplate);

    const proto::SkillTemplateTO& skillTemplateTO() const { return _template; }
    const proto::Text& id() const { return _template.id; }
    std::string skillName() const;
    /// A text id.
    const proto::Text& description() const { return _template.description; }
    proto::SkillTypeEnum skillType() const { return _template.skillType; }

    /// Gives the new value of the affected stat; null for a skill that changes none.
    const rules::FormulaExpression* formula() const { return _formula ? &*_formula : nullptr; }
    std::string rawFormula() const;
    std::string statAffected() const { return std::string(proto::textOr(_template.statAffected)); }

    int coolDownTurns() const { return _template.coolDownTurns; }
    int effectTurns() const { return _template.effectTurns.value_or(0); }
    bool hasPrimaryEffect() const { return _template.effectType.has_value(); }
    std::optional<proto::SkillEffectTypeEnum> primaryEffectType() const { return _template.effectType; }
    std::optional<proto::SkillSpecialEffectEnum> secondEffectType() const { return _template.specialEffect; }
    bool isAOE() const;
    bool targetsEnemies() const;

    /// The particle effect of the attack.
    const proto::Text& effectId() const { return _template.effectId; }
    /// The animation library that marks the holder of a lasting effect; empty for none.
    std::string specialEffectId() const { return std::string(proto::textOr(_template.effectOnEnemy)); }

private:
    proto::SkillTemplateTO _template;
    std::optional<rules::FormulaExpression> _formula;
};

} // namespace tarrowind
