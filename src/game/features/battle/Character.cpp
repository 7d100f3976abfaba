/*
 * Runs a single fighter: health, targets, attack timing, movement and a state machine whose states
 * are behaviour objects. advanceTime steps the graphic, the current state's behaviour, the
 * always-active ones and then the effects. Damage goes from damageEnemy through setCurrentHealth,
 * which chooses between DAMAGED and DEAD and tells the listeners. Both sides are held weakly, so a
 * fighter keeps neither its team nor its enemies alive. Without a graphic, or once disposed,
 * setState and advanceTime do nothing.
 */
#include "game/features/battle/Character.h"

#include "base/Random.h"
#include "game/core/Debug.h"
#include "game/core/Globals.h"
#include "game/features/battle/CharacterEffects.h"
#include "game/features/battle/behaviours/AIBehaviour.h"
#include "game/features/battle/behaviours/GoHomeBehaviour.h"
#include "game/features/battle/behaviours/GuardBehaviours.h"
#include "game/features/battle/behaviours/MeleeAttackBehaviours.h"
#include "game/features/battle/behaviours/RangedAttackBehaviours.h"
#include "game/features/battle/behaviours/ReactionBehaviours.h"
#include "game/features/battle/behaviours/SkillBehaviours.h"
#include "game/features/battle/hud/BattleRaceBonusIndicator.h"
#include "game/features/battle/hud/CharacterIcon.h"
#include "game/features/battle/skills/SkillManager.h"
#include "game/model/audits/BattleAudits.h"
#include "game/model/cards/CharacterCard.h"
#include "game/model/cards/Skill.h"
#include "game/model/content/GameContent.h"
#include "game/rpc/RequestManager.h"
#include "game/ui/controls/CharacterGraphic.h"
#include "game/utils/DeviceHelper.h"
#include "platform/Platform.h"
#include "proto/GameContent.h"

#include <cmath>

namespace tarrowind {
namespace {

struct ProjectileSignals {
    Signal<std::shared_ptr<IProjectile>> normal;
    Signal<std::shared_ptr<IProjectile>> skill;
};

// The lock ends on return, so the reference is good only while the list's owner lives. If the
// owner is already gone, the empty list lets callers loop without a check.
const Characters& fightersOf(const Character::Side& side)
{
    static const Characters NOBODY;
    const auto fighters = side.lock();
    return fighters ? *fighters : NOBODY;
}

// These states interrupt what a fighter was doing, and returnToPreviousState looks behind them.
// DEAD is not among them, so a dead fighter is not sent back to an earlier action.
bool isTemporary(State state)
{
    using enum State;
    return state == READY_TO_SKILL_ATTACK || state == SKILL_ATTACK || state == UNDER_TAROT_ATTACK ||
           state == UNDER_SKILL_ATTACK || state == DAMAGED;
}

/// Where a fighter goes on that was interrupted in this state.
State resumptionOf(State state)
{
    using enum State;
    // An attack in its end state leads home, so it is not carried out twice; a slash that had only
    // begun starts over from the run below.
    if (state == IDLE || state == MELEE_SLASH_END || state == RANGED_ATTACK_END)
        return GO_HOME;
    return state == MELEE_SLASH_BEGIN ? MELEE_RUN_TO_ENEMY : state;
}

} // namespace

Signal<std::shared_ptr<IProjectile>>& Character::projectileCreated()
{
    return global<ProjectileSignals>().normal;
}

Signal<std::shared_ptr<IProjectile>>& Character::skillProjectileCreated()
{
    return global<ProjectileSignals>().skill;
}

Character::Character(const proto::CharacterCardTO& card, bool isNPC, const LeaderSkillVO* leaderSkill, Side enemies,
                     Side ownTeam)
    : _isNPC(isNPC), _skillManager(make<SkillManager>(*this)), _enemies(std::move(enemies)),
      _ownTeam(std::move(ownTeam))
{
    // Has to come first: it fills the stats from which resetNormalAttackTimeLeft reads the speed.
    init(card, leaderSkill);
    resetNormalAttackTimeLeft();
}

void Character::init(const proto::CharacterCardTO& card, const LeaderSkillVO* leaderSkill)
{
    if (isDisposed())
        return;
    _card = CharacterCard::cardFromTO(card);
    _stats = CharacterStats(card, leaderSkill);
    Debug::log(std::string("Init ") + (_isNPC ? "NPC " : "") + "character " + _card->getRefId() +
               " graphicId: " + _card->graphicId() + " weapon effect: " + _card->weaponEffectId() +
               " Skill: " + (skill() ? skill()->id() : "null") + " ranged: " + (_card->isRanged() ? "true" : "false"));
    // Needs the card set above, whose range and skill decide which states get a behaviour.
    addBehaviours();
    // Written directly, so no change is signalled. A card that carries no count starts at 0.
    _skillAttackTimeLeft = card.currentSkillTurnsLeft.value_or(0);
}

template <class T>
void Character::addBehaviour()
{
    const auto behaviour = make<T>(*this);
    // A behaviour with a state of its own takes that state's slot, replacing an earlier one. One
    // without is entered right here, because setState only enters behaviours found by state.
    if (const auto state = behaviour->validState()) {
        _statesDict[static_cast<std::size_t>(*state)] = behaviour;
    } else {
        _alwaysActiveBehaviours.push_back(behaviour);
        behaviour->onEnterState();
    }
}

void Character::addBehaviours()
{
    // Starting from nothing lets init run again with another card without leaving the old card's
    // states behind.
    _statesDict = {};
    _alwaysActiveBehaviours.clear();

    // A skill that hits a whole side uses the ranged behaviour even for a melee fighter; only a
    // melee fighter with a single-target skill gets the other one.
    if (hasSkill() && (skill()->isAOE() || _card->isRanged()))
        addBehaviour<RangedSkillAttackBehaviour>();
    else if (hasSkill())
        addBehaviour<MeleeSingleSkillAttackBehaviour>();

    addBehaviour<IdleBehaviour>();
    addBehaviour<DeadBehaviour>();
    addBehaviour<GoHomeBehaviour>();
    addBehaviour<VictoryBehaviour>();
    addBehaviour<DamagedBehaviour>();
    addBehaviour<UnderSkillAttackBehaviour>();
    addBehaviour<UnderTarotAttackBehaviour>();
    addBehaviour<AIBehaviour>();

    // A fighter gets just one of the two sets, so asking a ranged one for MELEE_RUN_TO_ENEMY makes
    // setState throw.
    if (_card->isRanged()) {
        addBehaviour<RangedAttackBeginBehaviour>();
        addBehaviour<RangedAttackFireBehaviour>();
        addBehaviour<RangedAttackEndBehaviour>();
    } else {
        addBehaviour<MeleeRunToEnemyBehaviour>();
        addBehaviour<MeleeSlashBeginBehaviour>();
        addBehaviour<MeleeSlashHitBehaviour>();
        addBehaviour<MeleeSlashEndBehaviour>();
        addBehaviour<ReturnFromMeleeAttackBehaviour>();
    }

    if (!_isNPC)
        addBehaviour<ReadyToSkillAttackBehaviour>();
}

void Character::destroy()
{
    if (isDisposed())
        Debug::logWarning("Character already destroyed " + std::to_string(_debugActionLog.size()));
    logAction("Destroying");
    dispose();
}

void Character::onDispose()
{
    // The listeners go first, so nothing that happens during the rest of the teardown reaches them
    // through these signals.
    normalAttackTimeLeftChangedSignal.removeAll();
    skillAttackTimeLeftChangedSignal.removeAll();
    currentHealthChangedSignal.removeAll();
    diedSignal.removeAll();

    _statesDict = {};
    _alwaysActiveBehaviours.clear();
    _enemies.reset();
    _ownTeam.reset();
    _currentEnemy.reset();
    _currentSkillTargets.clear();
    drops.reset();

    _skillManager->dispose();
    disposeGraphics();
}

std::string Character::toString() const
{
    return isDisposed() ? "Character (disposed)" : _card->graphicId();
}

void Character::logAction(std::string_view text)
{
    _debugActionLog.push_back(std::to_string(toInt64(monotonicTime())) + ' ' + std::string(text));
}

const Skill* Character::skill() const
{
    return _card->skill();
}

bool Character::isNPCBoss() const
{
    return _card->cardTemplate().isNPCBoss;
}

// Sides and targets.

const Characters& Character::ownTeam() const
{
    return fightersOf(_ownTeam);
}

const Characters& Character::enemies() const
{
    return fightersOf(_enemies);
}

void Character::setEnemies(Side enemies)
{
    _enemies = std::move(enemies);
    // The old target belonged to the side just replaced; findEnemyIfNeeded will pick from the new
    // one.
    _currentEnemy.reset();
}

void Character::findEnemyIfNeeded()
{
    const auto current = currentEnemy();
    // A target is kept while it lives and still stands in the enemy list, so a fighter does not
    // switch at random in mid-fight.
    if (current && !current->isInState(DEAD) && std::ranges::count(enemies(), current) > 0)
        return;

    Characters candidates = enemies();
    std::erase_if(candidates, [](const auto& enemy) { return enemy->isInState(DEAD); });
    if (candidates.empty())
        _currentEnemy.reset();
    else
        _currentEnemy = candidates[Platform::current().random().index(candidates.size())];
}

Characters Character::skillCandidates() const
{
    if (!hasSkill())
        return {};
    // Nothing takes the caster out, so a skill for its own side can offer the caster as a target
    // too.
    Characters candidates = skill()->targetsEnemies() ? enemies() : ownTeam();
    std::erase_if(candidates, [](const auto& fighter) { return fighter->isInState(DEAD); });
    return candidates;
}

void Character::setCurrentSkillTargets(Characters targets)
{
    if (isDisposed())
        return;
    _currentSkillTargets = targets;
    // Walks the parameter rather than the member, so a target's state change that alters the
    // member cannot disturb the loop. An empty list just clears the targets.
    for (const auto& target : targets)
        target->setState(UNDER_SKILL_ATTACK);
}

// Health.

void Character::setCurrentHealth(double health)
{
    const int oldHealth = _stats.currentHealth;
    // Two values are kept because the display may go below zero and the health may not. From 30
    // HP, a setting of -20 shows 50 lost but reports a change of -30. With a maximum of 100, going
    // from 90 to 120 stops at 100 and reports +10.
    const int capped = std::min(toInt(health), _stats.maxHealth);
    const int newHealth = std::max(capped, 0);
    // Also stops further damage to a fighter at 0, which would otherwise die and send diedSignal
    // again.
    if (newHealth == oldHealth || isDisposed())
        return;

    _stats.currentHealth = newHealth;
    // An overkill shows in full.
    showHealthChange(static_cast<double>(oldHealth) - capped);

    const int change = toInt(static_cast<double>(newHealth) - oldHealth);
    if (newHealth == 0) {
        die();
    } else {
        // The new health is already stored, so the state change inside revive does not log the
        // zero-health warning.
        if (isInState(DEAD))
            revive();
        // A hit does not throw a fighter out of its own skill attack; the health still drops.
        if (change < 0 && !isInState(SKILL_ATTACK) && !isInState(DAMAGED))
            setState(DAMAGED);
    }
    // Sent last, so listeners find the new health and state in place; after a fatal hit they hear
    // this after diedSignal.
    currentHealthChangedSignal.dispatch(*this, change);
}

void Character::revive()
{
    Debug::log("Rescurrecting character " + _card->templateName() + " with " + std::to_string(currentHealth()) + " HP");
    _graphic->setAlpha(1);
    _graphic->setVisible(true);
    setState(IDLE);
}

void Character::die()
{
    // Comes before the signal, so listeners that look for living fighters, for instance through
    // skillCandidates, no longer find this one.
    setState(DEAD);
    _skillManager->removeAllEffects();
    diedSignal.dispatch(*this);
}

// States.

Behaviour* Character::behaviourOf(std::optional<State> state) const
{
    return state ? _statesDict[static_cast<std::size_t>(*state)].get() : nullptr;
}

void Character::setState(State state)
{
    if (isDisposed() || !_graphic)
        return;
    const std::string name(stateName(state));
    logAction("Setting to state " + name + " HP: " + std::to_string(currentHealth()));
    if (isInState(state))
        return;
    // Checked before the old state is left, so a throw leaves the fighter wholly in that state.
    if (!behaviourOf(state))
        throw std::logic_error("State " + name + " is not bound for " + toString());
    if (state != DEAD && currentHealth() == 0)
        Debug::logWarning("Setting an enemy to state " + name + " with 0 health!");

    if (auto* const leaving = behaviourOf(_fsm.currentState()))
        leaving->onExitState();
    // Sits between leaving and entering, so onExitState still sees the old state and onEnterState
    // already sees the new one.
    _fsm.setState(state);
    behaviourOf(state)->onEnterState();
}

void Character::returnToPreviousState()
{
    const auto& history = _fsm.stateHistory();
    // Searches backwards from the newest entry. After MELEE_SLASH_BEGIN and then DAMAGED it passes
    // over DAMAGED, finds the slash and resumes with MELEE_RUN_TO_ENEMY.
    const auto interrupted = std::find_if_not(history.rbegin(), history.rend(), isTemporary);
    if (interrupted == history.rend())
        return;

    // A fighter that has become another card meanwhile may no longer have that state.
    const State resumed = resumptionOf(*interrupted);
    setState(behaviourOf(resumed) ? resumed : GO_HOME);
}

void Character::advanceTime(double seconds)
{
    if (isDisposed() || !_graphic)
        return;
    // Goes first because the behaviours are handed the animation labels passed in this same tick.
    const PassedLabels& labels = _graphic->advanceTime(seconds);
    if (auto* const behaviour = behaviourOf(_fsm.currentState()))
        behaviour->step(seconds, labels);
    // Should a step change this list, the index is compared with the new size on the next pass,
    // where an iterator could be left dangling.
    for (std::size_t i = 0; i < _alwaysActiveBehaviours.size(); ++i)
        _alwaysActiveBehaviours[i]->step(seconds, labels);
    _effects->advanceTime(seconds);
}

// Normal attacks.

void Character::resetNormalAttackTimeLeft()
{
    // The hundredth of a second keeps equally fast fighters apart.
    _normalAttackTimeLeft = _stats.currentSpeed + Platform::current().random().next() / 100;
    normalAttackTimeLeftChangedSignal.dispatch(*this);
    _isAttackTimerRunning = false;
    _attackTime = 0;
}

// Two clocks alternate. The wait runs down to 0, which allows an attack; then _attackTime runs up
// past normalAttackDuration and beginTurn sets a new wait. The speed is that wait in seconds, so a
// higher value means a slower fighter: with 2 s and a duration of 1.5 s, one that attacks at once
// comes round about every 3.5 s.
void Character::tickNormalAttackTimer(double seconds)
{
    if (_isAttackTimerRunning) {
        _attackTime += seconds;
        if (_attackTime > GameContent::instance().globalSettings().normalAttackDuration)
            beginTurn();
    }

    if (_normalAttackTimeLeft > 0) {
        _normalAttackTimeLeft = std::max(_normalAttackTimeLeft - seconds, 0.0);
        normalAttackTimeLeftChangedSignal.dispatch(*this);
    }

    // A sleeper lets its turn go by, so that the sleep wears off.
    if (_normalAttackTimeLeft <= 0 && !_isAttackTimerRunning && _skillManager->isDisabledBySkill())
        startAttackTimer();
}

void Character::startAttackTimer()
{
    _isAttackTimerRunning = true;
    _attackTime = 0;
}

void Character::beginTurn()
{
    // Also stops the attack timer, without which the next tick would begin yet another turn.
    resetNormalAttackTimeLeft();
    // The skill's wait otherwise drops when the fighter lands a hit, which a disabled one cannot
    // do, so its lost turn is counted here.
    if (_skillManager->isDisabledBySkill())
        setSkillAttackTimeLeft(wrappingSum(_skillAttackTimeLeft, -1));
    // Follows the check above, so an effect that wears off in this step still counts for the turn
    // it took.
    _skillManager->stepSkillsOnTurnBegin();
}

bool Character::canAttack() const
{
    return isInState(IDLE) && _normalAttackTimeLeft <= 0 && !_isAttackTimerRunning;
}

void Character::attackCurrentEnemy()
{
    // Timed from the start of the approach, so the run and the blow share the same duration.
    startAttackTimer();
    setState(_card->isRanged() ? RANGED_ATTACK_BEGIN : MELEE_RUN_TO_ENEMY);
}

double Character::applyRaceBonusTo(Character& target) const
{
    const auto& [opponent, rate] = GameContent::instance().raceDamageBonus(_card->race());
    const double bonus = opponent == target._card->race() ? rate : 1;
    // Remembered on the target for damageEnemy, which shows the bonus by it. The flag reflects the
    // latest attacker for whom the damage was worked out.
    target.isRaceDamageBonus = bonus > 1;
    return bonus;
}

int Character::getNormalAttackDamage(Character& target) const
{
    const double bonus = applyRaceBonusTo(target);
    const double attack = _stats.currentAttack;
    const double defence = target._stats.currentDefence;
    const double level = target._stats.level;
    const double raw = GameContent::instance().getFormula("attackDamage").calculate({attack, defence, level});
    // Rounded up, so a positive result costs at least 1 HP: 10.2 at a bonus of 1.5 is 15.3 and
    // becomes 16.
    return toInt(std::ceil(raw * bonus));
}

void Character::damageEnemy(Character& attacker, Character& target, int damage)
{
    target.setCurrentHealth(static_cast<double>(target.currentHealth()) - damage);
    if (target.isRaceDamageBonus && target._bonusDamageIndicator)
        target._bonusDamageIndicator->showBonusDamage(attacker, target);
    RequestManager::instance().sendAuditChange(
        BattleNormalAttackAuditCommand(attacker._card->id(), target._card->id()));
    target._skillManager->cancelSleepEffects();
    // A hit brings the attacker's skill one turn nearer. At 0 the sum is -1, which the setter
    // lifts back to 0 and, seeing no change, does not signal.
    attacker.setSkillAttackTimeLeft(wrappingSum(attacker._skillAttackTimeLeft, -1));
}

// The skill.

void Character::setSkillAttackTimeLeft(int turns)
{
    turns = std::max(turns, 0);
    if (turns == _skillAttackTimeLeft)
        return;
    _skillAttackTimeLeft = turns;
    skillAttackTimeLeftChangedSignal.dispatch(*this);
}

void Character::resetSkillAttackTimeLeft()
{
    if (hasSkill())
        setSkillAttackTimeLeft(toInt(std::ceil(skill()->coolDownTurns() * nextSkillCoolDownMultiplier)));
    // The multiplier is good for one cool-down only and is used up even by a fighter without a
    // skill.
    nextSkillCoolDownMultiplier = 1;
}

void Character::setSkillAttackState(double score)
{
    const double bandBonus = GameContent::instance().getSkillGestureScoreMultiplier(score);
    _skillGestureScore = score;
    // The bonus is an exponent, so 1 leaves the gesture's multiplier alone, while 2 turns 1.5 into
    // 2.25 but also 0.8 into 0.64.
    _skillGestureBonusMultiplier = std::pow(bandBonus, _magicianTarotEffectBonus);
    Debug::log("Gesture score: " + numberText(score) +
               " Bonus multiplier: " + numberText(_skillGestureBonusMultiplier));
    // Entering the state runs its behaviour at once, so score and multiplier must be set before
    // this.
    setState(SKILL_ATTACK);
}

void Character::setMagicianTarotEffectBonus(double exponent)
{
    constexpr std::uint32_t MAGICIAN_TINT = 0xFF5656;
    if (exponent != 1 && _characterSkillIcon)
        _characterSkillIcon->setTint(MAGICIAN_TINT);
    _magicianTarotEffectBonus = exponent;
}

// Movement.

Point Character::currentPosition() const
{
    return _graphic ? _graphic->position() : homePosition;
}

double Character::headTo(double seconds, Point destination, std::optional<double> speed)
{
    constexpr double DEFAULT_SPEED = 500;
    // A speed passed in is scaled to the device here, while the card's own is used as it comes.
    double pixelsPerSecond = speed ? *speed * DeviceHelper::characterSizeAdjustRate() : _card->moveSpeed();
    if (pixelsPerSecond == 0)
        pixelsPerSecond = DEFAULT_SPEED;

    const Point way = destination - currentPosition();
    const double before = way.length();
    const double stride = seconds * pixelsPerSecond;
    // Never past the point: two that run at each other could leapfrog off the screen for ever.
    if (stride >= before) {
        _graphic->setPosition(destination);
        return 0;
    }
    // The distance is above 0 here, as a fighter already at its goal has returned. At 500 pixels a
    // second, 0.1 s covers 50 of 200 pixels, a quarter of the way, and 150 are returned.
    _graphic->setPosition(currentPosition() + way * (stride / before));
    return before - stride;
}

void Character::placeAtHomePosition()
{
    if (!_graphic)
        return;
    _graphic->setPosition(homePosition);
    faceEnemySide();
}

void Character::faceEnemySide()
{
    _graphic->setDirection(isLeftFacing() ? CharacterGraphic::LEFT : CharacterGraphic::RIGHT);
}

std::vector<const CharacterCard*> cardsOf(const Characters& fighters)
{
    // The pointers are borrowed from the fighters, whose init can replace the card, so the list is
    // for immediate use.
    std::vector<const CharacterCard*> cards;
    for (const auto& fighter : fighters)
        cards.push_back(&fighter->card());
    return cards;
}

} // namespace tarrowind
