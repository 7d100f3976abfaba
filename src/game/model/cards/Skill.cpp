/*
 * Wraps a copied skill template, compiles its formula once at construction and answers questions
 * about its targets.
 */
#include "game/model/cards/Skill.h"

#include "game/model/content/Localization.h"

namespace tarrowind {

Skill::Skill(const proto::SkillTemplateTO& skillTemplate) : _template(skillTemplate)
{
    if (_template.formula)
        _formula.emplace(*_template.formula);
}

std::string Skill::skillName() const
{
    return Localization::getText(id());
}

std::string Skill::rawFormula() const
{
    return _template.formula ? _template.formula->expression : "";
}

bool Skill::isAOE() const
{
    using enum proto::TargetTypeEnum;
    // Independent of targetsEnemies: TargetAllEnemies satisfies both, TargetAllAllies this one
    // alone, and TargetSingleEnemy the other alone.
    return _template.targetType == TargetAllEnemies || _template.targetType == TargetAllAllies;
}

bool Skill::targetsEnemies() const
{
    using enum proto::TargetTypeEnum;
    return _template.targetType == TargetSingleEnemy || _template.targetType == TargetAllEnemies;
}

} // namespace tarrowind
