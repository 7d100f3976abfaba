#pragma once

#include "base/Numbers.h"
#include "base/Object.h"
#include "base/Signal.h"
#include "engine/display/Geometry.h"
#include "game/features/battle/CharacterStats.h"
#include "game/features/battle/Characters.h"
#include "game/features/battle/stateMachine/StackStateMachine.h"
#include "proto/Battle.h"

#include <array>

namespace tarrowind {

class BattleRaceBonusIndicator;
class Behaviour;
class CharacterCard;
class CharacterEffects;
class CharacterGraphic;
class CharacterIcon;
class Container;
class CustomImageLoader;
class IProjectile;
class Movie;
class ParticleSimulationObject;
class ProgressBar;
class Skill;
class SkillManager;

/// One fighter of either side. Projectiles, effects and the controls may outlive it, so a destroyed
/// fighter keeps its card, stats and (disposed) graphic, and ignores what is asked of it.
class Character final : public Object {
public:
    static constexpr State IDLE = State::IDLE;
    static constexpr State VICTORY = State::VICTORY;
    static constexpr State RANGED_ATTACK_BEGIN = State::RANGED_ATTACK_BEGIN;
    static constexpr State RANGED_ATTACK_FIRE = State::RANGED_ATTACK_FIRE;
    static constexpr State RANGED_ATTACK_END = State::RANGED_ATTACK_END;
    static constexpr State DAMAGED = State::DAMAGED;
    static constexpr State DEAD = State::DEAD;
    static constexpr State GO_HOME = State::GO_HOME;
    static constexpr State MELEE_RUN_TO_ENEMY = State::MELEE_RUN_TO_ENEMY;
    static constexpr State MELEE_SLASH_BEGIN = State::MELEE_SLASH_BEGIN;
    static constexpr State MELEE_SLASH_HIT = State::MELEE_SLASH_HIT;
    static constexpr State MELEE_SLASH_END = State::MELEE_SLASH_END;
    static constexpr State COMEBACK_FROM_MELEE_ATTACK = State::COMEBACK_FROM_MELEE_ATTACK;
    static constexpr State READY_TO_SKILL_ATTACK = State::READY_TO_SKILL_ATTACK;
    static constexpr State SKILL_ATTACK = State::SKILL_ATTACK;
    static constexpr State UNDER_SKILL_ATTACK = State::UNDER_SKILL_ATTACK;
    static constexpr State UNDER_TAROT_ATTACK = State::UNDER_TAROT_ATTACK;

    /// A side's own list, which may still be filled after it was handed over. The battle owns it.
    using Side = std::weak_ptr<const Characters>;

    /// How far above a fighter's feet effects are played.
    static constexpr double EFFECT_HEIGHT = 100;

    /// Every launched hit of a normal attack, and of a skill.
    static Signal<std::shared_ptr<IProjectile>>& projectileCreated();
    static Signal<std::shared_ptr<IProjectile>>& skillProjectileCreated();

    /// Throws for a card that the content lacks. The fighter has no state until it has graphics.
    Character(const proto::CharacterCardTO& card, bool isNPC, const LeaderSkillVO* leaderSkill, Side enemies,
              Side ownTeam);

    /// Makes it another card. Its effects, timers and sides stay, and its looks until `initGraphics()`.
    void init(const proto::CharacterCardTO& card, const LeaderSkillVO* leaderSkill);
    void destroy();
    std::string toString() const;
    void logAction(std::string_view text);

    Signal<Character&> normalAttackTimeLeftChangedSignal;
    Signal<Character&> skillAttackTimeLeftChangedSignal;
    /// With the signed change.
    Signal<Character&, int> currentHealthChangedSignal;
    Signal<Character&> diedSignal;

    Point homePosition;
    /// What an enemy drops when it dies. Absent for the player's fighters, and once it has been dropped.
    std::optional<std::vector<proto::BattleRewardTO>> drops;
    bool isPerformingSkill = false;
    bool autoPlayOn = false;
    /// The last attack aimed at it came from a race that is strong against its own.
    bool isRaceDamageBonus = false;
    double nextSkillCoolDownMultiplier = 1;

    // What it is.
    const CharacterCard& card() const { return *_card; }
    CharacterStats& stats() { return _stats; }
    const CharacterStats& stats() const { return _stats; }
    /// Null for a card without one.
    const Skill* skill() const;
    bool hasSkill() const { return skill() != nullptr; }
    SkillManager& skillManager() const { return *_skillManager; }
    bool isNPC() const { return _isNPC; }
    bool isNPCBoss() const;
    bool isLeftFacing() const { return _isNPC; }

    // Sides and targets.
    const Characters& ownTeam() const;
    const Characters& enemies() const;
    void setEnemies(Side enemies);
    /// The target of its normal attacks, or null.
    std::shared_ptr<Character> currentEnemy() const { return _currentEnemy.lock(); }
    void setCurrentEnemy(const std::shared_ptr<Character>& enemy) { _currentEnemy = enemy; }
    /// Keeps a living current enemy, else draws one. None is left when all are dead.
    void findEnemyIfNeeded();
    /// The living fighters of the side that its skill aims at.
    Characters skillCandidates() const;
    const Characters& currentSkillTargets() const { return _currentSkillTargets; }
    /// Puts each of them under skill attack.
    void setCurrentSkillTargets(Characters targets);

    // Health.
    int currentHealth() const { return _stats.currentHealth; }
    bool hasHealth() const { return _stats.currentHealth > 0; }
    /// Cuts off the fraction and keeps the value from 0 to the maximum. Hurts, kills and revives.
    void setCurrentHealth(double health);

    // States.
    bool isInState(State state) const { return _fsm.isInState(state); }
    const StackStateMachine& fsm() const { return _fsm; }
    void setState(State state);
    /// Ends a skill or a reaction.
    void returnToPreviousState();
    void advanceTime(double seconds);

    // Normal attacks.
    double normalAttackTimeLeft() const { return _normalAttackTimeLeft; }
    void resetNormalAttackTimeLeft();
    void tickNormalAttackTimer(double seconds);
    bool canAttack() const;
    void attackCurrentEnemy();
    /// Also sets the target's `isRaceDamageBonus`.
    int getNormalAttackDamage(Character& target) const;
    /// Sets that flag alone, and gives the factor on the damage.
    double applyRaceBonusTo(Character& target) const;
    /// Lands and reports a normal hit, also on a dead target.
    static void damageEnemy(Character& attacker, Character& target, int damage);

    // The skill.
    /// Turns until it is ready.
    int skillAttackTimeLeft() const { return _skillAttackTimeLeft; }
    void setSkillAttackTimeLeft(int turns);
    void resetSkillAttackTimeLeft();
    /// Casts it at the current skill targets, with the bonus that the gesture's score earns.
    void setSkillAttackState(double score);
    double skillGestureScore() const { return _skillGestureScore; }
    double skillGestureBonusMultiplier() const { return _skillGestureBonusMultiplier; }
    /// The power to which that bonus is raised.
    void setMagicianTarotEffectBonus(double exponent);

    // Looks. All are null until the graphics are built, and a rebuild replaces the graphic and both icons.
    void initGraphics(Container& effectLayer, bool isEnemy = true);
    const std::shared_ptr<CharacterGraphic>& graphic() const { return _graphic; }
    const std::shared_ptr<CharacterIcon>& characterSkillIcon() const { return _characterSkillIcon; }
    const std::shared_ptr<CustomImageLoader>& characterHeadIcon() const { return _characterHeadIcon; }
    const std::shared_ptr<BattleRaceBonusIndicator>& bonusDamageIndicator() const { return _bonusDamageIndicator; }
    /// In the graphic's space.
    Point healthBarPos() const { return _healthBarPos; }

    /// The fighter runs the effect while it is advanced itself, and destroys it after its last particle.
    void addParticleEffect(std::shared_ptr<ParticleSimulationObject> effect, double x = 0, double y = 0);
    /// Loops the movie on the graphic, for so long or until it is removed.
    void addMovieEffect(std::shared_ptr<Movie> movie, std::optional<double> seconds = {});
    void removeMovieEffect(const Movie& movie);

    // Movement.
    Point currentPosition() const;
    /// Where effects on it are played.
    Point effectPosition() const { return currentPosition() - Point{0, EFFECT_HEIGHT}; }
    /// Moves one frame's way and gives the distance left. Without a speed it goes at its card's own.
    double headTo(double seconds, Point destination, std::optional<double> speed = {});
    void placeAtHomePosition();
    void faceEnemySide();

private:
    void onDispose() override;

    void addBehaviours();
    template <class T>
    void addBehaviour();
    Behaviour* behaviourOf(std::optional<State> state) const;
    void startAttackTimer();
    void beginTurn();
    void revive();
    void die();

    void createOverlays(Container& effectLayer, bool isEnemy);
    void attachOverlays();
    void createIcons();
    void disposeIcons();
    void replaceGraphic(CharacterGraphic& old);
    void showHealthChange(double loss);
    void disposeGraphics();

    bool _isNPC;
    std::shared_ptr<CharacterCard> _card;
    CharacterStats _stats;
    std::shared_ptr<SkillManager> _skillManager;

    Side _enemies;
    Side _ownTeam;
    std::weak_ptr<Character> _currentEnemy;
    Characters _currentSkillTargets;

    StackStateMachine _fsm;
    std::array<std::shared_ptr<Behaviour>, STATE_COUNT> _statesDict;
    std::vector<std::shared_ptr<Behaviour>> _alwaysActiveBehaviours;
    std::vector<std::string> _debugActionLog;

    double _normalAttackTimeLeft = 0;
    /// A turn is under way, and has lasted so long.
    bool _isAttackTimerRunning = false;
    double _attackTime = 0;

    int _skillAttackTimeLeft = 0;
    double _skillGestureScore = NaN;
    double _skillGestureBonusMultiplier = NaN;
    double _magicianTarotEffectBonus = 1;

    std::shared_ptr<CharacterGraphic> _graphic;
    std::shared_ptr<ProgressBar> _healthBar;
    Point _healthBarPos;
    std::shared_ptr<BattleRaceBonusIndicator> _bonusDamageIndicator;
    std::shared_ptr<CharacterIcon> _characterSkillIcon;
    std::shared_ptr<CustomImageLoader> _characterHeadIcon;
    std::shared_ptr<CharacterEffects> _effects;
};

/// The fighters' cards, as the battle's asset pack wants them.
std::vector<const CharacterCard*> cardsOf(const Characters& fighters);

} // namespace tarrowind
