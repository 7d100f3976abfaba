#pragma once

#include "game/features/battle/behaviours/Behaviour.h"

/// The three steps of a ranged attack, in their order.
namespace tarrowind {

/// Winds up.
class RangedAttackBeginBehaviour final : public Behaviour {
public:
    explicit RangedAttackBeginBehaviour(Character& character) : Behaviour(State::RANGED_ATTACK_BEGIN, character) {}

    void onEnterState() override;
    void step(double seconds, const PassedLabels& labels) override;
};

/// Launches the weapon's effect at a living enemy.
class RangedAttackFireBehaviour final : public Behaviour {
public:
    explicit RangedAttackFireBehaviour(Character& character) : Behaviour(State::RANGED_ATTACK_FIRE, character) {}

    void onEnterState() override;
};

/// Follows through.
class RangedAttackEndBehaviour final : public Behaviour {
public:
    explicit RangedAttackEndBehaviour(Character& character) : Behaviour(State::RANGED_ATTACK_END, character) {}

    void onEnterState() override;
    void step(double seconds, const PassedLabels& labels) override;
};

} // namespace tarrowind
