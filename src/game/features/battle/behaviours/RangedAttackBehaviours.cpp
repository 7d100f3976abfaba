/*
 * Carries a ranged attack through three states without moving the fighter: wind up, fire, follow
 * through. The animation's fire label leads from the first to the second, and firing passes on at
 * once to the third, which ends in IDLE. The projectile is announced through a signal and flies on
 * independently of these states.
 */
#include "game/features/battle/behaviours/RangedAttackBehaviours.h"

#include "game/features/battle/models/RangedAttacks.h"
#include "game/model/cards/JobEnum.h"
#include "game/ui/audio/AudioHelper.h"

namespace tarrowind {

void RangedAttackBeginBehaviour::onEnterState()
{
    if (job() == JobEnum::RANGER)
        AudioHelper::instance().playAudio(AudioHelper::SFX_SHOOT_START);
    graphic().gotoLabel(Label::ATTACK);
}

void RangedAttackBeginBehaviour::step(double, const PassedLabels& labels)
{
    if (labels.contains(Label::ATTACK_FIRE))
        _character.setState(State::RANGED_ATTACK_FIRE);
}

void RangedAttackFireBehaviour::onEnterState()
{
    // The target may have died during the wind-up, so it is looked up again before the shot. With
    // nobody left the attack ends without one.
    _character.findEnemyIfNeeded();
    const auto enemy = _character.currentEnemy();
    if (!enemy) {
        _character.setState(State::IDLE);
        return;
    }

    if (job() == JobEnum::MAGICIAN)
        AudioHelper::instance().playAudio(AudioHelper::SFX_MAGIC);
    else if (job() == JobEnum::ALCHEMIST)
        AudioHelper::instance().playAudio(AudioHelper::SFX_EXPLOSION);

    // Dispatched before the change of state, which must remain the last action.
    Character::projectileCreated().dispatch(launchNormalAttack(createWeaponEffect(), _character, *enemy));
    _character.setState(State::RANGED_ATTACK_END);
}

void RangedAttackEndBehaviour::onEnterState()
{
    // Continues the same clip from the label at which the shot was released.
    graphic().gotoLabel(Label::ATTACK_FIRE);
}

void RangedAttackEndBehaviour::step(double, const PassedLabels& labels)
{
    if (labels.contains(Label::ATTACK_END))
        _character.setState(State::IDLE);
}

} // namespace tarrowind
