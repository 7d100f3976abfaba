#pragma once

#include "game/features/battle/behaviours/Behaviour.h"

/// Standing in the way of a skill or a tarot card.
namespace tarrowind {

/// Base of the states in which a fighter keeps its guard up.
class GuardBehaviour : public Behaviour {
public:
    void onEnterState() override;
    void step(double seconds, const PassedLabels& labels) override;

protected:
    using Behaviour::Behaviour;
};

/// Guards until nobody performs a skill.
class UnderSkillAttackBehaviour final : public GuardBehaviour {
public:
    explicit UnderSkillAttackBehaviour(Character& character) : GuardBehaviour(State::UNDER_SKILL_ATTACK, character) {}

    void step(double seconds, const PassedLabels& labels) override;
};

/// Guards until the battle's tarot state lets the fighter go.
class UnderTarotAttackBehaviour final : public GuardBehaviour {
public:
    explicit UnderTarotAttackBehaviour(Character& character) : GuardBehaviour(State::UNDER_TAROT_ATTACK, character) {}
};

} // namespace tarrowind
