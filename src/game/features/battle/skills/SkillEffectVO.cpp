/*
 * Remembers one cast, so that it can be applied again or taken back on a later turn. SkillManager
 * decides when; the calculation itself goes through the caster's manager.
 */
#include "game/features/battle/skills/SkillEffectVO.h"

#include "game/features/battle/Character.h"
#include "game/features/battle/skills/SkillManager.h"
#include "game/features/battle/skills/SkillStat.h"
#include "game/model/cards/Skill.h"
#include "game/model/content/GameContent.h"

namespace tarrowind {

// The caster must have a skill, which useSkill() has checked before it gets here.
SkillEffectVO::SkillEffectVO(Character& caster, double bonusMultiplier)
    : effectTurns(caster.skill()->effectTurns()), _caster(shared(caster)),
      _skill(GameContent::instance().hold(caster.skill())), _bonusMultiplier(bonusMultiplier)
{
}

bool SkillEffectVO::isSleep() const
{
    return _skill->secondEffectType() == proto::SkillSpecialEffectEnum::SkillEffectSleep;
}

bool SkillEffectVO::isRestorable() const
{
    return _skill->primaryEffectType() == proto::SkillEffectTypeEnum::OneShotRestorable;
}

void SkillEffectVO::applySkillEffect(Character& holder)
{
    // Overwrites the former difference, so only the last application can be reversed.
    _valueDiff = _caster->skillManager().applySkill(holder, _bonusMultiplier, *_skill);
}

void SkillEffectVO::reverseEffect(Character& holder) const
{
    // Without a formula nothing was written, and affectedBy() could log a needless error.
    if (!_skill->formula())
        return;
    if (const auto stat = SkillStat::affectedBy(*_skill, *_caster, holder))
        stat->subtract(_valueDiff);
}

} // namespace tarrowind
