#pragma once

#include "base/Object.h"
#include "base/Signal.h"

namespace tarrowind {

class Character;
class Skill;
class SkillEffectVO;

/// Lands its fighter's skill, and keeps the lasting effects that skills have left on that fighter.
class SkillManager final : public Object {
public:
    using Effects = std::vector<std::shared_ptr<SkillEffectVO>>;

    explicit SkillManager(Character& host) : _host(host) {}

    /// With the host, after an effect has come or gone.
    Signal<Character&> effectsChanged;

    /// The host's skill lands on the target.
    void useSkill(Character& target, double bonus);
    /// Writes the result of the skill's formula, and gives the new value less the old.
    double applySkill(Character& target, double bonus, const Skill& skill);

    const Effects& skillEffects() const { return _skillEffects; }
    /// Whether the host sleeps.
    bool isDisabledBySkill() const;

    void stepSkillsOnTurnBegin();
    void cancelSleepEffects();
    void removeAllEffects();

private:
    void onDispose() override;

    void addEffect(Character& caster, double bonus);
    void showMark(SkillEffectVO& effect);
    bool holds(const std::shared_ptr<SkillEffectVO>& effect) const;
    void removeEffect(std::shared_ptr<SkillEffectVO> effect);

    Character& _host;
    Effects _skillEffects;
};

} // namespace tarrowind
