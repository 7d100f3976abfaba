/*
 * Performs skills, either from a distance with projectiles or by leaping at a single target. The
 * animation sets the pace: its labels release the volleys, count the blows and mark the end of the
 * cast. Targets and gesture strength were stored on the character beforehand. Both kinds share one
 * way out, which clears the casting flag and restarts the cooldown, and then the fighter returns
 * to the state it was in before.
 */
#include "game/features/battle/behaviours/SkillBehaviours.h"

#include "game/core/Debug.h"
#include "game/features/battle/models/RangedAttacks.h"
#include "game/features/battle/skills/SkillManager.h"
#include "game/model/cards/Skill.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/audio/AudioHelper.h"
#include "game/ui/controls/ParticleSimulationObject.h"

namespace tarrowind {

void ReadyToSkillAttackBehaviour::onEnterState()
{
    graphic().gotoLabel(Label::IDLE_TO_READY);
    _character.faceEnemySide();
}

void ReadyToSkillAttackBehaviour::step(double, const PassedLabels& labels)
{
    holdAt(labels, Label::IDLE_TO_READY_END);
}

void SkillAttackBehaviour::onExitState()
{
    // Fighters in UNDER_SKILL_ATTACK wait for this flag to drop on both teams, so leaving it set
    // would keep them on guard.
    _character.isPerformingSkill = false;
    _character.resetSkillAttackTimeLeft();
}

std::shared_ptr<ParticleSimulationObject> SkillAttackBehaviour::createSkillEffect() const
{
    return BattleAssets::manager().createParticleSimInstance(_character.skill()->effectId());
}

void RangedSkillAttackBehaviour::onEnterState()
{
    const bool isHostile = _character.skill()->targetsEnemies();
    AudioHelper::instance().playAudio(isHostile ? AudioHelper::SFX_SKILL_MAGIC : AudioHelper::SFX_SKILL_HEALING);
    graphic().gotoLabel(Label::SKILL_ATTACK);
}

void RangedSkillAttackBehaviour::step(double, const PassedLabels& labels)
{
    // One long step can pass the label several times, so the labels are counted and no volley is
    // lost.
    for (int volleys = labels.count(Label::SKILL_START_PARTICLES); volleys > 0; --volleys)
        launch();
    if (labels.contains(Label::SKILL_ATTACK_END))
        _character.returnToPreviousState();
}

void RangedSkillAttackBehaviour::launch()
{
    for (const auto& target : _character.currentSkillTargets()) {
        // A target killed by an earlier volley is left out of the later ones.
        if (target->hasHealth())
            Character::skillProjectileCreated().dispatch(launchSkillAttack(createSkillEffect(), _character, *target));
    }
}

void MeleeSingleSkillAttackBehaviour::onEnterState()
{
    AudioHelper::instance().playAudio(AudioHelper::SFX_SKILL_MELEE);
    graphic().gotoLabel(Label::SKILL_ATTACK);
    _step = Step::PrepareToJump;
    _time = 0;
    // The way back leads here and not to the home position, as the cast may have begun elsewhere.
    _initialPosition = _character.currentPosition();
    // hit() needs the number of blows in the clip to know which one is the last.
    _totalHits = graphic().numberLabels(Label::SKILL_MELEE_HIT);
    _currentHit = 0;
}

void MeleeSingleSkillAttackBehaviour::step(double seconds, const PassedLabels& labels)
{
    const auto target = findTarget();
    if (!target) {
        _character.returnToPreviousState();
        return;
    }

    if (labels.contains(Label::SKILL_START_PARTICLES)) {
        _effect = createSkillEffect();
        _character.addParticleEffect(_effect, target->effectPosition().x, target->effectPosition().y);
    }
    // Blows are counted like volleys, because skipping one would keep the count from reaching the
    // total and the skill would not land.
    for (int hits = labels.count(Label::SKILL_MELEE_HIT); hits > 0; --hits)
        hit(*target);
    // Its own skill may have killed it or put it to sleep.
    if (!_character.isInState(State::SKILL_ATTACK))
        return;

    if (_step == Step::PrepareToJump)
        prepareToJumpState(seconds);
    else if (_step == Step::MoveToEnemy)
        moveToEnemyState(seconds, *target);
    else
        moveBackState(seconds);

    // The end of the clip sends the fighter back from either earlier stage. The check on the stage
    // keeps the return from being started twice.
    if (_step != Step::MoveBack && labels.contains(Label::SKILL_ATTACK_END)) {
        graphic().gotoLabel(Label::COMEBACK_FROM_ATTACK);
        _step = Step::MoveBack;
    }
}

std::shared_ptr<Character> MeleeSingleSkillAttackBehaviour::findTarget()
{
    const Characters& targets = _character.currentSkillTargets();
    return targets.empty() ? nullptr : targets.front();
}

void MeleeSingleSkillAttackBehaviour::hit(Character& target)
{
    ++_currentHit;
    // A flinch would cut off the clip of a target that is casting, and make it cast twice.
    if (_currentHit < _totalHits && !target.isInState(State::SKILL_ATTACK))
        target.graphic()->gotoLabel(Label::DAMAGE, true);
    // With three hit labels, blows 1 and 2 only make the target flinch, and blow 3 goes on to use
    // the skill. The effect is thus applied once per cast.
    if (_currentHit != _totalHits)
        return;

    _character.applyRaceBonusTo(target);
    // The target may have died in the frame in which it was chosen, or of a skill that went first.
    if (!target.hasHealth())
        Debug::logError("Used skill attack on dead enemy!");
    _character.skillManager().useSkill(target, _character.skillGestureBonusMultiplier());
}

void MeleeSingleSkillAttackBehaviour::prepareToJumpState(double seconds)
{
    _time += seconds;
    if (_time > PREPARATION_TIME)
        _step = Step::MoveToEnemy;
}

void MeleeSingleSkillAttackBehaviour::moveToEnemyState(double seconds, const Character& target)
{
    // Keeps the effect on a target that moves during the cast.
    if (_effect)
        _effect->setSimulationPosition(target.effectPosition().x, target.effectPosition().y);
    // A fighter that aims at itself stays put. The point beside it would be 100 away from its own
    // position and move along with it, so it would run without arriving.
    if (&target != &_character)
        _character.headTo(seconds, beside(target, REACH, BELOW_TARGET), JUMP_SPEED);
}

void MeleeSingleSkillAttackBehaviour::moveBackState(double seconds)
{
    if (_character.headTo(seconds, _initialPosition, RETURN_SPEED) < HOME_DISTANCE)
        _character.returnToPreviousState();
}

void MeleeSingleSkillAttackBehaviour::onExitState()
{
    // The pointer is null if the cast ended before the particles started.
    if (const auto effect = std::exchange(_effect, nullptr))
        effect->setTicksPerCall(0);
    // The base must still run, or the casting flag would stay set and the cooldown would not
    // restart.
    SkillAttackBehaviour::onExitState();
}

} // namespace tarrowind
