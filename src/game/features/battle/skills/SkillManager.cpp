/*
 * Applies a fighter's skill and runs the effects that lie on that fighter. A one-shot skill goes
 * straight to applySkill(); any other becomes an effect in the target's manager, where it is
 * stepped at each turn's beginning until its turns run out. An effect calls back into its caster's
 * applySkill(), so "own" in a formula means the caster, even on later turns. Removal goes through
 * removeEffect(), which undoes what is restorable; only disposal skips that.
 */
#include "game/features/battle/skills/SkillManager.h"

#include "engine/movies/Movie.h"
#include "game/features/battle/Character.h"
#include "game/features/battle/skills/SkillEffectVO.h"
#include "game/features/battle/skills/SkillStat.h"
#include "game/model/audits/BattleAudits.h"
#include "game/model/cards/CharacterCard.h"
#include "game/model/cards/Skill.h"
#include "game/rpc/RequestManager.h"
#include "game/ui/assets/AssetPacks.h"

#include <algorithm>

namespace tarrowind {

void SkillManager::useSkill(Character& target, double bonus)
{
    const Skill* const skill = _host.skill();
    if (!skill)
        return;
    if (skill->primaryEffectType() == proto::SkillEffectTypeEnum::OneShot)
        applySkill(target, bonus, *skill);
    else
        target.skillManager().addEffect(_host, bonus);
}

double SkillManager::applySkill(Character& target, double bonus, const Skill& skill)
{
    const auto* const formula = skill.formula();
    if (!formula)
        return 0;

    std::vector<double> values;
    for (const auto& name : formula->variables()) {
        if (name == "bonus")
            values.push_back(bonus);
        else if (const auto stat = SkillStat::named(name, _host, target))
            values.push_back(stat->value());
    }
    // All inputs are read before the result is written, so a skill may change a stat that its own
    // formula uses.
    const double result = formula->calculate(values);

    const auto affected = SkillStat::affectedBy(skill, _host, target);
    // Nothing has been written. The NaN does not reach a stat later, because reverseEffect() looks
    // up the same name and finds none either.
    if (!affected)
        return NaN;
    // Taken before any rounding: attack 10 and a result of 12.5 give 2.5, though attack is stored
    // as a whole number.
    const double difference = result - affected->value();
    affected->setValue(result);
    return difference;
}

void SkillManager::addEffect(Character& caster, double bonus)
{
    if (isDisposed())
        return;
    const auto effect = make<SkillEffectVO>(caster, bonus);
    _skillEffects.push_back(effect);
    showMark(*effect);

    // Only a restorable effect acts at once, and it wakes the host. The others first act in
    // stepSkillsOnTurnBegin().
    if (effect->isRestorable()) {
        effect->applySkillEffect(_host);
        cancelSleepEffects();
    }
    // A host without health keeps its state, as IDLE would bring it back into play.
    if (effect->isSleep() && _host.hasHealth()) {
        _host.resetNormalAttackTimeLeft();
        _host.setState(State::IDLE);
    }
    effectsChanged.dispatch(_host);
}

void SkillManager::showMark(SkillEffectVO& effect)
{
    constexpr Point FROM_HEALTH_BAR{23, -9};

    auto& assets = BattleAssets::manager();
    const std::string library = effect.skill().specialEffectId();
    if (!assets.getAnimationLibrary(library))
        return;
    effect.effectGfx = assets.createAnimationMovieInstance(library, "Effect");
    if (!effect.effectGfx)
        return;
    effect.effectGfx->setPosition(_host.healthBarPos() + FROM_HEALTH_BAR);
    _host.addMovieEffect(effect.effectGfx);
}

bool SkillManager::isDisabledBySkill() const
{
    return std::ranges::any_of(_skillEffects, &SkillEffectVO::isSleep);
}

// Walks a copy, because removals change the list; the copy also keeps an effect alive that is
// removed halfway through its own step.
void SkillManager::stepSkillsOnTurnBegin()
{
    // An effect may kill the host, and its death removes the others.
    for (const auto& effect : Effects(_skillEffects)) {
        if (!holds(effect))
            continue;
        if (effect->isSleep()) {
            RequestManager::instance().sendAuditChange(
                BattleSpecialSkillEffectAuditCommand(effect->caster().card().id(), _host.card().id()));
        }
        if (effect->skill().hasPrimaryEffect() && !effect->isRestorable())
            effect->applySkillEffect(_host);
        // With 2 turns, the first step leaves 1 and the second removes the effect. A start at 0
        // goes to -1 and so misses the test.
        if (--effect->effectTurns == 0)
            removeEffect(effect);
    }
}

void SkillManager::cancelSleepEffects()
{
    for (const auto& effect : Effects(_skillEffects)) {
        if (effect->isSleep())
            removeEffect(effect);
    }
}

void SkillManager::removeAllEffects()
{
    // Takes the front afresh each time, since a removal may itself remove further effects.
    while (!_skillEffects.empty())
        removeEffect(_skillEffects.front());
}

bool SkillManager::holds(const std::shared_ptr<SkillEffectVO>& effect) const
{
    return std::ranges::find(_skillEffects, effect) != _skillEffects.end();
}

// Takes its own copy of the pointer: removeAllEffects() passes an element of the very list that is
// erased from here.
void SkillManager::removeEffect(std::shared_ptr<SkillEffectVO> effect)
{
    // Out first: a reversal that kills the host removes all that it still holds.
    if (std::erase(_skillEffects, effect) == 0)
        return;
    if (effect->isRestorable())
        effect->reverseEffect(_host);
    if (effect->effectGfx)
        _host.removeMovieEffect(*effect->effectGfx);
    effectsChanged.dispatch(_host);
}

void SkillManager::onDispose()
{
    // Dropped without reversal: the stats and marks of the host stay as they are.
    _skillEffects.clear();
    effectsChanged.removeAll();
}

} // namespace tarrowind
