/*
 * Turns a particle effect into a hit that lands later. The launch functions pair the effect with a
 * hit callback, and an effect with a destination becomes a projectile while any other plays on the
 * target. Each frame advanceTime ages the attack, gives it up if a fighter is gone, and otherwise
 * moves the effect's aim and deals the hit when it is due; effectOver then says whether the attack
 * can be removed. The flag _hasAttacked, shared by both kinds, is what keeps a hit from landing
 * twice.
 */
#include "game/features/battle/models/RangedAttacks.h"

#include "game/core/Debug.h"
#include "game/features/battle/Character.h"
#include "game/features/battle/skills/SkillManager.h"
#include "game/model/cards/CharacterCard.h"
#include "game/ui/audio/AudioHelper.h"

namespace tarrowind {
namespace {

bool isProjectileEffect(const ParticleSimulationObject& effect)
{
    return effect.hasDestination();
}

std::shared_ptr<IProjectile> launch(std::shared_ptr<ParticleSimulationObject> effect, Character& attacker,
                                    Character& enemy, RangedAttack::Hit hit)
{
    if (isProjectileEffect(*effect))
        return make<RangedAttackProjectile>(std::move(effect), attacker, enemy, std::move(hit));
    return make<RangedAttackOnEnemy>(std::move(effect), attacker, enemy, std::move(hit));
}

void landSkill(Character& caster, Character& target)
{
    if (!target.hasHealth())
        return;
    caster.applyRaceBonusTo(target);
    caster.skillManager().useSkill(target, caster.skillGestureBonusMultiplier());
}

} // namespace

std::shared_ptr<IProjectile> launchNormalAttack(std::shared_ptr<ParticleSimulationObject> effect, Character& attacker,
                                                Character& enemy)
{
    const int damage = attacker.getNormalAttackDamage(enemy);
    return launch(std::move(effect), attacker, enemy,
                  [damage](Character& from, Character& to) { Character::damageEnemy(from, to, damage); });
}

std::shared_ptr<IProjectile> launchSkillAttack(std::shared_ptr<ParticleSimulationObject> effect, Character& attacker,
                                               Character& target)
{
    return launch(std::move(effect), attacker, target, landSkill);
}

// Sharing ownership of both fighters keeps the objects in memory after they are destroyed, so
// isDisposed can still be asked of them.
RangedAttack::RangedAttack(std::shared_ptr<ParticleSimulationObject> effect, Character& attacker, Character& enemy,
                           Hit hit)
    : _effect(std::move(effect)), _attacker(shared(attacker)), _enemy(shared(enemy)), _hit(std::move(hit))
{
}

bool RangedAttack::abandonIfOrphaned()
{
    if (!_attacker->isDisposed() && !_enemy->isDisposed())
        return false;
    // Marking the hit as spent, though nothing was dealt, keeps the later checks from dealing it
    // to a destroyed fighter.
    _hasAttacked = true;
    _effect->setTicksPerCall(0);
    return true;
}

void RangedAttack::dealDamage()
{
    // Set before the callback runs, so whatever the hit sets off already finds it spent.
    _hasAttacked = true;
    _hit(*_attacker, *_enemy);
}

void RangedAttack::onDispose()
{
    // Destroying an attack in mid-flight cancels its hit instead of dealing it early.
    _hasAttacked = true;
    _effect->destroy();
}

RangedAttackOnEnemy::RangedAttackOnEnemy(std::shared_ptr<ParticleSimulationObject> effect, Character& attacker,
                                         Character& enemy, Hit hit)
    : RangedAttack(std::move(effect), attacker, enemy, std::move(hit))
{
    attacker.addParticleEffect(_effect);
    followTarget();
}

void RangedAttackOnEnemy::advanceTime(double seconds)
{
    _timeElapsed += seconds;
    if (abandonIfOrphaned()) {
        // Puts the time beyond MAX_TIME, so the next effectOver returns true at once without
        // waiting for particles to fade.
        _timeElapsed = INFINITE;
        return;
    }
    if (!_hasAttacked && _effect->hasEmitted()) {
        AudioHelper::instance().playAudio(AudioHelper::SFX_SHOOT_HIT);
        dealDamage();
    }
    followTarget();
}

bool RangedAttackOnEnemy::effectOver()
{
    // No particles means finished only after MIN_TIME, since an effect may not have emitted yet.
    // With none alive, 0.3 seconds is too early and 0.6 ends it; with some alive, it goes on until
    // 2 seconds have passed.
    const bool hasRunOut = _timeElapsed > MIN_TIME && _effect->numberOfParticles() == 0;
    if (!hasRunOut && _timeElapsed <= MAX_TIME)
        return false;

    // An effect that never emitted still owes its hit, so the damage is dealt here and a faulty
    // effect cannot make an attack harmless.
    if (!_hasAttacked) {
        dealDamage();
        Debug::logError("Ranged attack did not emit any particles! character: " + _attacker->card().templateName());
    }
    _effect->setTicksPerCall(0);
    return true;
}

void RangedAttackOnEnemy::followTarget()
{
    const Point position = _enemy->effectPosition();
    _effect->setSimulationPosition(position.x, position.y);
}

RangedAttackProjectile::RangedAttackProjectile(std::shared_ptr<ParticleSimulationObject> effect, Character& attacker,
                                               Character& enemy, Hit hit)
    : RangedAttack(std::move(effect), attacker, enemy, std::move(hit))
{
    attacker.addParticleEffect(_effect, attacker.effectPosition().x, attacker.effectPosition().y);
    headToTarget();
}

void RangedAttackProjectile::advanceTime(double seconds)
{
    _timeElapsed += seconds;
    // Asked again every frame until there is a particle to watch.
    if (!_firstParticle)
        _firstParticle = _effect->watchFirstParticle();
    if (abandonIfOrphaned())
        return;

    headToTarget();
    // Without a watched particle, an effect that has emitted counts as arrived; otherwise the hit
    // would wait for the 3-second limit.
    const bool hasArrived = _firstParticle ? _firstParticle->isDead() : _effect->hasEmitted();
    if (!_hasAttacked && (hasArrived || _timeElapsed > MAX_TIME)) {
        AudioHelper::instance().playAudio(AudioHelper::SFX_SHOOT_HIT);
        dealDamage();
        _effect->setTicksPerCall(0);
    }
}

bool RangedAttackProjectile::effectOver()
{
    // An overdue hit has been dealt by the advance that made it so.
    return _hasAttacked && (_effect->numberOfParticles() == 0 || _timeElapsed > MAX_TIME);
}

void RangedAttackProjectile::headToTarget()
{
    constexpr double BEYOND = 45;
    constexpr double ABOVE = 50;
    // The aim lies behind the target as seen from the other side: for a target at x 400, an enemy
    // gives 445 and a player's fighter 355, both 50 higher up.
    const Point end = _enemy->currentPosition() + Point{_enemy->isNPC() ? BEYOND : -BEYOND, -ABOVE};
    _effect->setDestination(end.x, end.y);
}

} // namespace tarrowind
