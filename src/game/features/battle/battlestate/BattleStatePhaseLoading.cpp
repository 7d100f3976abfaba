/*
 * Prepares the team for the next layer while its enemies load, then swaps the enemies. Entering
 * heals or revives the players and queues a dialogue check followed by the load. The swap normally
 * happens in advanceTime(), once both the minimum time and the load are over. If another state is
 * active when the load ends, a delayed call makes the swap instead. Either way switchLayer() ends
 * in PHASE_TRANSITION.
 */
#include "game/features/battle/battlestate/BattleStatePhaseLoading.h"

#include "engine/animation/Scheduler.h"
#include "engine/movies/Movie.h"
#include "game/features/battle/BattleLoadService.h"
#include "game/features/battle/BattleService.h"
#include "game/features/battle/Character.h"
#include "game/features/battle/dialogue/DialogueCheckInBattleAsyncTask.h"
#include "game/features/battle/events/BattleEvents.h"
#include "game/features/battle/models/BattleModel.h"
#include "game/features/battle/skills/SkillManager.h"
#include "game/model/content/GameContent.h"
#include "game/tasks/BatchCommand.h"
#include "game/tasks/GenericTasks.h"
#include "game/ui/assets/AssetPacks.h"
#include "proto/GameContent.h"

#include <cmath>

namespace tarrowind {

void BattleStatePhaseLoading::onEnterState(const BattleStateExtra&)
{
    // The object is reused, so values from the previous layer would let the state end too early.
    _timeSpentInState = 0;
    _loadingDone = false;
    for (const auto& fighter : _battleModel->playerCharacters()) {
        fighter->skillManager().removeAllEffects();
        if (_battleModel->isPVP())
            refillHealth(*fighter);
        else
            reviveIfFallen(*fighter);
        fighter->resetNormalAttackTimeLeft();
    }

    const auto batch = make<BatchCommand>(BatchCommand::SEQUENCE, "PhaseLoadCommandWithDialogCheck");
    // The tasks run in sequence: enemies start to load only after the end-of-layer dialogue check
    // has completed.
    batch->addTask(make<DialogueCheckInBattleAsyncTask>(proto::DialogTiggerTypeTO::EndLayer));
    batch->addTask(make<ExecuteFunctionTask>(_thisBattle, [this] { loadEnemies(); }));
    executeTask(*batch);
}

void BattleStatePhaseLoading::refillHealth(Character& fighter)
{
    constexpr Point FROM_HEALTH_BAR{20, -8};
    constexpr double MOVIE_TIME = 6;

    const int maxHealth = fighter.stats().maxHealth;
    if (fighter.currentHealth() >= maxHealth)
        return;
    const double rate = GameContent::instance().globalSettings().pvpHpRefillRate;
    // The refill is a share of maximum health, rounded up: with a rate of 0.25 and a maximum of
    // 90, 22.5 becomes 23.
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
    // Outside PvP a fallen fighter comes back with a single point of health, while survivors keep
    // what they have.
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
    // If this state is still active, setting the flag is enough, as the next advanceTime() past
    // the minimum time makes the switch.
    _loadingDone = true;
    if (_service->getState() == BattleService::PHASE_LOADING)
        return;

    // A dialogue has taken over, so this state gets no more ticks.
    _service->resumeService();
    // The call belongs to the battle's scope, so unloading the battle cancels it.
    mainScheduler().delayCall(_thisBattle, DELAY_AFTER_DIALOGUE, [this] { switchLayer(); });
}

void BattleStatePhaseLoading::advanceTime(double seconds)
{
    _timeSpentInState += seconds;
    // A load that ends after 1 second still waits until 2.3 have passed; one that takes 5 switches
    // on the next tick.
    if (_timeSpentInState > MIN_TIME && _loadingDone)
        switchLayer();
}

void BattleStatePhaseLoading::switchLayer()
{
    // The old enemies must be unloaded and destroyed before setNextPhase(), because
    // currentEnemies() refers to the new layer afterwards.
    _service->loadService().unloadEnemies();
    for (const auto& enemy : _battleModel->currentEnemies())
        enemy->destroy();
    _battleModel->setNextPhase();

    const Characters& enemies = _battleModel->currentEnemies();
    // The service listens for deaths before the enemies are announced and any fight can start.
    for (const auto& enemy : enemies)
        enemy->diedSignal.add(*_service, &BattleService::onEnemyDead);
    dispatch(AddEnemiesEvent(enemies));
    dispatch(RefreshBattleUIEvent(_battleModel->playerCharacters(), enemies));
    _service->setState(BattleService::PHASE_TRANSITION);
}

} // namespace tarrowind
