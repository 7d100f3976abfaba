/*
 * Carries a melee attack through a chain of states: run up, wind up, hit, follow through and
 * return. Each state hands over by setting the next one, mostly when the animation passes a label
 * or the fighter comes near enough to a point. The hit has no duration and moves on while it is
 * being entered. The target is read from the character again in each state, because it can die or
 * change on the way.
 */
#include "game/features/battle/behaviours/MeleeAttackBehaviours.h"

#include "game/model/cards/CharacterCard.h"
#include "game/model/cards/JobEnum.h"
#include "game/ui/audio/AudioHelper.h"
#include "game/ui/controls/ParticleSimulationObject.h"
#include "game/utils/DeviceHelper.h"

namespace tarrowind {
namespace {

bool carriesBlade(std::string_view job)
{
    return job == JobEnum::KNIGHT || job == JobEnum::ROGUE;
}

} // namespace

void MeleeRunToEnemyBehaviour::onEnterState()
{
    if (carriesBlade(job()))
        AudioHelper::instance().playAudio(AudioHelper::SFX_SLICE_START);
    _step = Step::START_TO_RUN;
    graphic().gotoLabel(Label::READY_TO_RUN);
}

void MeleeRunToEnemyBehaviour::step(double seconds, const PassedLabels& labels)
{
    auto enemy = _character.currentEnemy();
    // Checked on each step, so that the fighter turns to a new target in mid-run instead of
    // running to a dead one.
    if (!enemy || !enemy->hasHealth()) {
        _character.logAction("Current enemy dead, finding new one");
        _character.findEnemyIfNeeded();
        enemy = _character.currentEnemy();
    }

    if (!enemy) {
        _character.setState(State::IDLE);
    } else if (_step == Step::RUN_TO_ENEMY) {
        run(seconds, labels, *enemy);
    } else if (labels.contains(Label::READY_TO_RUN_END)) {
        _step = Step::RUN_TO_ENEMY;
        graphic().gotoLabel(Label::RUN);
    }
}

void MeleeRunToEnemyBehaviour::run(double seconds, const PassedLabels& labels, const Character& enemy)
{
    loopClip(labels, Label::RUN, Label::RUN_END);
    // A parry that plays to its end also falls back to running. If the threat lasts, the check
    // below raises the guard again.
    loopClip(labels, Label::RUN, Label::DEFEND_END);

    // Only an enemy already winding up against this fighter stops the run. Returning early skips
    // headTo(), so the fighter stands still while it parries.
    if (isThreatenedBy({State::MELEE_SLASH_BEGIN})) {
        graphic().gotoLabel(Label::DEFEND);
        return;
    }
    if (graphic().currentLabel() == Label::DEFEND)
        graphic().gotoLabel(Label::RUN);

    // Worked out afresh on each step, since the target may be moving. The fighter stops 135 to the
    // side of it, not on top of it.
    const Point attackPoint = beside(enemy, REACH, BELOW_TARGET * DeviceHelper::characterSizeAdjustRate());
    if (_character.headTo(seconds, attackPoint, SPEED) < ARRIVAL_DISTANCE)
        _character.setState(State::MELEE_SLASH_BEGIN);
}

void MeleeSlashBeginBehaviour::onEnterState()
{
    const auto enemy = _character.currentEnemy();
    if (!enemy) {
        _character.setState(State::GO_HOME);
        return;
    }

    // A card without a weapon effect leaves the pointer null, and onExitState() then has nothing
    // to stop.
    if (!_character.card().weaponEffectId().empty()) {
        _weaponEffect = createWeaponEffect();
        _character.addParticleEffect(_weaponEffect, enemy->effectPosition().x, enemy->effectPosition().y);
    }
    if (job() == JobEnum::BERSERKER)
        AudioHelper::instance().playAudio(AudioHelper::SFX_PUNCH);
    else if (carriesBlade(job()))
        AudioHelper::instance().playAudio(AudioHelper::SFX_SLICE_HIT);
    graphic().gotoLabel(Label::ATTACK);
}

void MeleeSlashBeginBehaviour::step(double, const PassedLabels& labels)
{
    if (labels.contains(Label::ATTACK_HIT))
        _character.setState(State::MELEE_SLASH_HIT);
}

void MeleeSlashBeginBehaviour::onExitState()
{
    // Emptying the member keeps a later visit from touching this effect again. It runs on leaving
    // the state for whatever reason, so an interrupted wind-up ends its effect as well.
    if (const auto effect = std::exchange(_weaponEffect, nullptr))
        effect->setTicksPerCall(0);
}

void MeleeSlashHitBehaviour::onEnterState()
{
    if (const auto enemy = _character.currentEnemy())
        Character::damageEnemy(_character, *enemy, _character.getNormalAttackDamage(*enemy));

    // Waking the target may have undone something of the attacker's, and hurt or killed it.
    if (_character.hasHealth())
        _character.setState(State::MELEE_SLASH_END);
}

void MeleeSlashEndBehaviour::onEnterState()
{
    // Takes up the attack clip at the label where the wind-up handed over.
    graphic().gotoLabel(Label::ATTACK_HIT);
}

void MeleeSlashEndBehaviour::step(double, const PassedLabels& labels)
{
    if (labels.contains(Label::ATTACK_END))
        _character.setState(State::COMEBACK_FROM_MELEE_ATTACK);
}

void ReturnFromMeleeAttackBehaviour::onEnterState()
{
    // The object is used again for the next attack, so without this reset the second leap would
    // start with no pause.
    _jumpBackPrepTime = 0;
    graphic().gotoLabel(Label::COMEBACK_FROM_ATTACK);
}

void ReturnFromMeleeAttackBehaviour::step(double seconds, const PassedLabels& labels)
{
    _character.findEnemyIfNeeded();
    if (!_character.currentEnemy()) {
        _character.setState(State::IDLE);
        return;
    }

    holdAt(labels, Label::COMEBACK_FROM_ATTACK_END);
    _jumpBackPrepTime += seconds;
    // The fighter holds still until more than 0.2 seconds have gone by. With steps of 0.08 the
    // sums are 0.08, 0.16 and 0.24, so the leap starts on the third step.
    if (_jumpBackPrepTime <= PREPARATION_TIME)
        return;
    if (_character.headTo(seconds, _character.homePosition, SPEED) < HOME_DISTANCE) {
        _character.logAction("returned home from melee attack");
        arriveHome();
    }
}

} // namespace tarrowind
