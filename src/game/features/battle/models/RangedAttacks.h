#pragma once

#include "game/features/battle/models/IProjectile.h"
#include "game/ui/controls/ParticleSimulationObject.h"

#include <functional>

namespace tarrowind {

class Character;

/// Base of the two ways in which a particle effect carries a hit. The hit is dealt at most once, and never
/// after either fighter has been destroyed. The attacker runs the effect, so it may play out unseen while a skill
/// aimed at the attacker holds the hit still.
class RangedAttack : public IProjectile {
public:
    using Hit = std::function<void(Character& attacker, Character& enemy)>;

protected:
    RangedAttack(std::shared_ptr<ParticleSimulationObject> effect, Character& attacker, Character& enemy, Hit hit);

    /// Gives the hit up if one of the fighters is gone.
    bool abandonIfOrphaned();
    void dealDamage();
    void onDispose() override;

    std::shared_ptr<ParticleSimulationObject> _effect;
    std::shared_ptr<Character> _attacker;
    std::shared_ptr<Character> _enemy;
    double _timeElapsed = 0;
    bool _hasAttacked = false;

private:
    Hit _hit;
};

/// Plays on the target, and hits with its first particle.
class RangedAttackOnEnemy final : public RangedAttack {
public:
    RangedAttackOnEnemy(std::shared_ptr<ParticleSimulationObject> effect, Character& attacker, Character& enemy,
                        Hit hit);

    void advanceTime(double seconds) override;
    bool effectOver() override;

private:
    static constexpr double MIN_TIME = 0.5;
    static constexpr double MAX_TIME = 2;

    void followTarget();
};

/// Flies from the attacker to the target, and hits when its first particle dies there.
class RangedAttackProjectile final : public RangedAttack {
public:
    RangedAttackProjectile(std::shared_ptr<ParticleSimulationObject> effect, Character& attacker, Character& enemy,
                           Hit hit);

    void advanceTime(double seconds) override;
    bool effectOver() override;

private:
    static constexpr double MAX_TIME = 3;

    void headToTarget();

    std::optional<ParticleWatch> _firstParticle;
};

/// The effect itself tells which of the two it is. A normal attack's damage is fixed now.
std::shared_ptr<IProjectile> launchNormalAttack(std::shared_ptr<ParticleSimulationObject> effect, Character& attacker,
                                                Character& enemy);
/// A skill is worked out when it lands, and spares a target that has died by then.
std::shared_ptr<IProjectile> launchSkillAttack(std::shared_ptr<ParticleSimulationObject> effect, Character& attacker,
                                               Character& target);

} // namespace tarrowind
