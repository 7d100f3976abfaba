#pragma once

#include "game/features/battle/behaviours/Behaviour.h"

/// Casting a skill.
namespace tarrowind {

/// Stands ready while the player picks the target and draws the gesture.
class ReadyToSkillAttackBehaviour final : public Behaviour {
public:
    explicit ReadyToSkillAttackBehaviour(Character& character) : Behaviour(State::READY_TO_SKILL_ATTACK, character) {}

    void onEnterState() override;
    void step(double seconds, const PassedLabels& labels) override;
};

/// Base of the two ways to cast. However the cast ends, the cooldown starts again.
class SkillAttackBehaviour : public Behaviour {
public:
    void onExitState() override;

protected:
    explicit SkillAttackBehaviour(Character& character) : Behaviour(State::SKILL_ATTACK, character) {}

    std::shared_ptr<ParticleSimulationObject> createSkillEffect() const;
};

/// Sends the skill's effect to each target from where the fighter stands.
class RangedSkillAttackBehaviour final : public SkillAttackBehaviour {
public:
    explicit RangedSkillAttackBehaviour(Character& character) : SkillAttackBehaviour(character) {}

    void onEnterState() override;
    void step(double seconds, const PassedLabels& labels) override;

private:
    void launch();
};

/// Leaps at the one target, lands the skill with the animation's last blow, and leaps back.
class MeleeSingleSkillAttackBehaviour final : public SkillAttackBehaviour {
public:
    explicit MeleeSingleSkillAttackBehaviour(Character& character) : SkillAttackBehaviour(character) {}

    void onEnterState() override;
    void step(double seconds, const PassedLabels& labels) override;
    void onExitState() override;

private:
    enum class Step { PrepareToJump, MoveToEnemy, MoveBack };

    static constexpr double PREPARATION_TIME = 0.2;
    static constexpr double JUMP_SPEED = 900;
    static constexpr double RETURN_SPEED = 600;
    static constexpr double REACH = 100;
    static constexpr double BELOW_TARGET = 5;

    /// Null when there is nobody left to aim at.
    std::shared_ptr<Character> findTarget();
    void hit(Character& target);
    void prepareToJumpState(double seconds);
    void moveToEnemyState(double seconds, const Character& target);
    void moveBackState(double seconds);

    Step _step = Step::PrepareToJump;
    double _time = 0;
    Point _initialPosition;
    std::shared_ptr<ParticleSimulationObject> _effect;
    int _totalHits = 0;
    int _currentHit = 0;
};

} // namespace tarrowind
