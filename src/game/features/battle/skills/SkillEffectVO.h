#pragma once

#include "base/Object.h"
#include "game/model/content/ContentPtr.h"

namespace tarrowind {

class Character;
class Movie;
class Skill;

/// What one cast of a lasting skill has left on a fighter, its holder.
class SkillEffectVO final : public Object {
public:
    SkillEffectVO(Character& caster, double bonusMultiplier);

    /// Left to go. One that starts at 0 never runs out.
    int effectTurns;
    /// Marks the holder; null for a skill without a mark.
    std::shared_ptr<Movie> effectGfx;

    Character& caster() const { return *_caster; }
    /// The caster's at the time of the cast.
    const Skill& skill() const { return *_skill; }
    bool isSleep() const;
    /// Applied when it is added and undone when it goes; any other primary effect repeats every turn.
    bool isRestorable() const;

    void applySkillEffect(Character& holder);
    /// Takes back the last application. A whole-number stat loses its fraction again, and so may drift.
    void reverseEffect(Character& holder) const;

private:
    std::shared_ptr<Character> _caster;
    ContentPtr<Skill> _skill;
    double _bonusMultiplier;
    double _valueDiff = 0;
};

} // namespace tarrowind
