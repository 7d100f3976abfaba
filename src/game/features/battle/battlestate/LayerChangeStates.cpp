/*
 * Moves the battle between layers in two consecutive states. The loading state tends the team,
 * runs the end-of-layer dialogue check, loads the next enemies and exchanges them for the old
 * ones. It then sets PHASE_TRANSITION, in which the background scrolls to the new phase's offset
 * and the team walks home. Advancing the phase number during the exchange is what gives the scroll
 * its new target. After arrival, dialogue and tutorial checks complete through callbacks, and the
 * last of them sets BATTLE.
 */
#include "game/features/battle/battlestate/LayerChangeStates.h"

#include "engine/animation/Scheduler.h"
#include "engine/movies/Movie.h"
#include "game/application/Constants.h"
#include "game/controller/dialogue/DialogueCheckTasks.h"
#include "game/controller/tutorial/TutorialCheckAsyncTask.h"
#include "game/features/battle/BattleLoadService.h"
#include "game/features/battle/BattleService.h"
#include "game/features/battle/Character.h"
#include "game/features/battle/events/BattleEvents.h"
#include "game/features/battle/models/BattleModel.h"
#include "game/features/battle/skills/SkillManager.h"
#include "game/model/content/GameContent.h"
#include "game/tasks/BatchCommand.h"
#include "game/tasks/GenericTasks.h"
#include "game/viewlayer/assetmanagers/AssetPacks.h"
#include "game/viewlayer/components/tutorial/Tutorial.h"
#include "proto/GameContent.h"

#include <cmath>

namespace tarrowind {

void BattleStatePhaseLoading::onEnterState(const BattleStateExtra&)
{
    // Both conditions for leaving start afresh, since the same object serves every layer.
    _timeSpentInState = 0;
    _loadingDone = false;
    for (const auto& fighter : _battleModel->playerCharacters()) {
        fighter->skillManager().removeAllEffects();
        // In PvP everyone below full health gets a refill, the fallen included; elsewhere only the
        // fallen are helped.
        if (_battleModel->isPVP())
            refillHealth(*fighter);
        else
            reviveIfFallen(*fighter);
        fighter->resetNormalAttackTimeLeft();
    }

    const auto batch = make<BatchCommand>(BatchCommand::SEQUENCE, "PhaseLoadCommandWithDialogCheck");
    batch->addTask(make<DialogueCheckInBattleAsyncTask>(proto::DialogTiggerTypeTO::EndLayer));
    // Loading sits in the batch as a task so that it cannot overtake the dialogue check before it.
    batch->addTask(make<ExecuteFunctionTask>(_thisBattle, [this] { loadEnemies(); }));
    executeTask(*batch);
}

void BattleStatePhaseLoading::refillHealth(Character& fighter)
{
    constexpr Point FROM_HEALTH_BAR{20, -8};
    constexpr double MOVIE_TIME = 6;

    const int maxHealth = fighter.stats().maxHealth;
    // Fighters at full health get neither the refill nor its animation.
    if (fighter.currentHealth() >= maxHealth)
        return;
    const double rate = GameContent::instance().globalSettings().pvpHpRefillRate;
    // Rounding up makes even a tiny positive share worth a point: a rate of 0.01 on a maximum of
    // 50 gives 0.5, so 1.
    fighter.setCurrentHealth(fighter.currentHealth() + std::ceil(rate * maxHealth));

    if (const auto movie =
            BattleAssets::manager().createAnimationMovieInstance("battleAnimationAssets", "pvpHPRefill")) {
        movie->setPosition(fighter.healthBarPos() + FROM_HEALTH_BAR);
        fighter.addMovieEffect(movie, MOVIE_TIME);
    }
}

void BattleStatePhaseLoading::reviveIfFallen(Character& fighter)
{
    constexpr Point FROM_FEET{-78, -110};

    if (fighter.hasHealth())
        return;
    // One point is enough for the fighter to count as alive again, so arrival will set it to idle.
    fighter.setCurrentHealth(1);
    const Point place = fighter.currentPosition() + FROM_FEET;
    fighter.addParticleEffect(BattleAssets::manager().createParticleSimInstance("battleReviveEffect"), place.x,
                              place.y);
}

void BattleStatePhaseLoading::loadEnemies()
{
    _service->loadService().loadNextLayerEnemies({_thisBattle, [this] { onLoadComplete(); }});
}

void BattleStatePhaseLoading::onLoadComplete()
{
    _loadingDone = true;
    // While this state is active, its own ticks make the switch and still respect the minimum
    // time.
    if (_service->getState() == BattleService::PHASE_LOADING)
        return;

    // A dialogue has taken over, so this state gets no more ticks.
    _service->resumeService();
    // No minimum time is checked on this path; the fixed delay takes its place.
    mainScheduler().delayCall(_thisBattle, DELAY_AFTER_DIALOGUE, [this] { switchLayer(); });
}

void BattleStatePhaseLoading::advanceTime(double seconds)
{
    _timeSpentInState += seconds;
    // Both tests are needed: time alone could switch before the enemies exist, and loading alone
    // would cut the recovery short.
    if (_timeSpentInState > MIN_TIME && _loadingDone)
        switchLayer();
}

void BattleStatePhaseLoading::switchLayer()
{
    _service->loadService().unloadEnemies();
    for (const auto& enemy : _battleModel->currentEnemies())
        enemy->destroy();
    // Everything above this call deals with the layer just cleared, everything below with the next
    // one.
    _battleModel->setNextPhase();

    const Characters& enemies = _battleModel->currentEnemies();
    for (const auto& enemy : enemies)
        enemy->diedSignal.add(*_service, &BattleService::onEnemyDead);
    dispatch(AddEnemiesEvent(enemies));
    // The interface is refreshed after the enemies have been announced, and both precede the
    // change of state.
    dispatch(RefreshBattleUIEvent(_battleModel->playerCharacters(), enemies));
    _service->setState(BattleService::PHASE_TRANSITION);
}

void BattleTransitionState::advanceTime(double seconds)
{
    // The scroll runs between the offsets of two neighbouring phases, and its speed depends on the
    // distance from each.
    const double start = _battleModel->phaseOffset(_battleModel->currentPhaseNum() - 1);
    const double target = _battleModel->phaseOffset(_battleModel->currentPhaseNum());
    const double x = _service->positionX;
    if (x < target) {
        // Near the end, a tick of 0.1 seconds at about 255 would move 25 units with only 5 left,
        // so the result is held to the target.
        scrollTo(std::min(x + scrollSpeed(x, start, target) * seconds, target));
        return;
    }

    scrollTo(target);
    // The team may still be walking when the scroll is done, so this is tested again on each tick.
    if (isEveryoneHome())
        arrive();
}

double BattleTransitionState::scrollSpeed(double x, double start, double target)
{
    constexpr double TOP_SPEED = 450;
    constexpr double START_ZONE = 300;
    constexpr double END_ZONE = 200;
    constexpr double ARRIVAL_SPEED = 250;

    // This zone is tested first, so on a stretch too short for both zones the acceleration rule
    // wins.
    if (x < start + START_ZONE)
        return std::min((x - start + 50) * 1.4, TOP_SPEED);
    // Speed falls by one for each unit covered and stays above 250 until the target, so the scroll
    // cannot creep to a halt short of it.
    return x > target - END_ZONE ? target - x + ARRIVAL_SPEED : TOP_SPEED;
}

void BattleTransitionState::scrollTo(double x)
{
    _service->positionX = x;
    dispatch(MoveBackgroundEvent(toUint(std::max(x, 0.0))));
}

bool BattleTransitionState::isEveryoneHome() const
{
    return std::ranges::all_of(_battleModel->playerCharacters(), [](const auto& fighter) {
        // A tolerance of one unit is used because positions that move in steps need not match
        // exactly.
        return distance(fighter->currentPosition(), fighter->homePosition) <= 1;
    });
}

void BattleTransitionState::arrive()
{
    for (const auto& fighter : _battleModel->playerCharacters()) {
        if (fighter->hasHealth())
            fighter->setState(State::IDLE);
    }
    const auto dialogue = make<DialogueCheckInBattleAsyncTask>(proto::DialogTiggerTypeTO::EnterLayer);
    // Starting the layer hangs on this signal, so it has to be connected before execute().
    dialogue->complete.add(_thisBattle, [this] { startLayer(); });
    executeTask(*dialogue);
}

void BattleTransitionState::startLayer()
{
    // Only phase 1 of this location has the extra tutorial step; elsewhere the fight can start
    // directly.
    if (_battleModel->currentPhaseNum() != 1 || _battleModel->locationId() != "theOldTower") {
        resume();
        return;
    }

    const auto tutorial = make<TutorialCheckAsyncTask>(Constants::TUTORIAL_ACTIVATE_PAUSE_MENU);
    tutorial->complete.add(_thisBattle, [this] { resume(); });
    executeTask(*tutorial);
    // The battle is paused, with the pause bar showing, while the tutorial is in this step. Its
    // completion calls resume(), which accepts BATTLE_PAUSE for that reason.
    if (Tutorial::isInTutorialState(Constants::TUTORIAL_ACTIVATE_PAUSE_MENU))
        _service->setState(BattleService::BATTLE_PAUSE, true);
}

void BattleTransitionState::resume()
{
    const std::string& state = _service->getState();
    const bool isWaiting = state == BattleService::BATTLE_PAUSE || state == BattleService::PHASE_TRANSITION ||
                           state == BattleService::DIALOGUE;
    // If the battle has moved on to some other state, such as an exit, a late callback leaves it
    // alone.
    if (isWaiting && _battleModel->currentPhaseNum() != 0)
        _service->setState(BattleService::BATTLE);
}

} // namespace tarrowind
