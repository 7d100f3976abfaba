#pragma once

#include "game/features/battle/behaviours/Behaviour.h"

/// The five steps of a melee attack, in their order.
namespace tarrowind {

/// Runs up to the enemy, stopping to parry on the way.
class MeleeRunToEnemyBehaviour final : public Behaviour {
public:
    explicit MeleeRunToEnemyBehaviour(Character& character) : Behaviour(State::MELEE_RUN_TO_ENEMY, character) {}

    void onEnterState() override;
    void step(double seconds, const PassedLabels& labels) override;

private:
    enum class Step { START_TO_RUN, RUN_TO_ENEMY };

    static constexpr double SPEED = 800;
    static constexpr double REACH = 135;
    /// A little lower than its target, so that it is drawn in front.
    static constexpr double BELOW_TARGET = 5;
    static constexpr double ARRIVAL_DISTANCE = 5;

    void run(double seconds, const PassedLabels& labels, const Character& enemy);

    Step _step = Step::START_TO_RUN;
};

/// Winds up.
class MeleeSlashBeginBehaviour final : public Behaviour {
public:
    explicit MeleeSlashBeginBehaviour(Character& character) : Behaviour(State::MELEE_SLASH_BEGIN, character) {}

    void onEnterState() override;
    void step(double seconds, const PassedLabels& labels) override;
    void onExitState() override;

private:
    std::shared_ptr<ParticleSimulationObject> _weaponEffect;
};

/// Lands the blow, even on an enemy that has died meanwhile.
class MeleeSlashHitBehaviour final : public Behaviour {
public:
    explicit MeleeSlashHitBehaviour(Character& character) : Behaviour(State::MELEE_SLASH_HIT, character) {}

    void onEnterState() override;
};

/// Follows through.
class MeleeSlashEndBehaviour final : public Behaviour {
public:
    explicit MeleeSlashEndBehaviour(Character& character) : Behaviour(State::MELEE_SLASH_END, character) {}

    void onEnterState() override;
    void step(double seconds, const PassedLabels& labels) override;
};

/// Jumps back, still facing the enemy.
class ReturnFromMeleeAttackBehaviour final : public Behaviour {
public:
    explicit ReturnFromMeleeAttackBehaviour(Character& character)
        : Behaviour(State::COMEBACK_FROM_MELEE_ATTACK, character)
    {
    }

    void onEnterState() override;
    void step(double seconds, const PassedLabels& labels) override;

private:
    static constexpr double PREPARATION_TIME = 0.2;
    static constexpr double SPEED = 850;

    double _jumpBackPrepTime = 0;
};

} // namespace tarrowind
