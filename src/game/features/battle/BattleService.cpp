/*
 * Drives a battle on the animation clock: a tick moves the fighters and projectiles unless the
 * state freezes them, re-sorts the drawing order, then lets the current state object act. The
 * state objects are registered by key in postConstruct; setState leaves the old one, announces the
 * change and enters the new one. startBattle needs a loaded model and puts the service on the
 * clock; onUnload takes it off again and clears the state, ready for another battle.
 */
#include "game/features/battle/BattleService.h"

#include "engine/context/Injector.h"
#include "game/core/Constants.h"
#include "game/core/Debug.h"
#include "game/core/GameMonitor.h"
#include "game/features/battle/BattleLoadService.h"
#include "game/features/battle/Character.h"
#include "game/features/battle/battlestate/BattleActiveState.h"
#include "game/features/battle/battlestate/BattleDefeatState.h"
#include "game/features/battle/battlestate/BattleStatePhaseLoading.h"
#include "game/features/battle/battlestate/BattleTransitionState.h"
#include "game/features/battle/battlestate/EndStates.h"
#include "game/features/battle/battlestate/SuspendingStates.h"
#include "game/features/battle/events/BattleEvents.h"
#include "game/features/battle/events/SkillEvents.h"
#include "game/features/battle/hud/CharacterIcon.h"
#include "game/features/battle/models/BattleModel.h"
#include "game/features/battle/tarot/BaseTarotService.h"
#include "game/model/cards/Skill.h"
#include "game/model/cards/TarotCard.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/GamePlayer.h"
#include "game/ui/controls/CharacterGraphic.h"
#include "game/utils/AnimationClockController.h"

namespace tarrowind {

template <class T>
void BattleService::addState(std::string_view key)
{
    const auto state = make<T>();
    // Runs before the injection below, so a state's init can count on this service but not on
    // injected members.
    state->init(*this);
    // The map keeps only a view of the key, so the key's text must outlive it, as the class
    // constants do.
    _states[key] = state;
    _injector->injectInto(*state);
}

void BattleService::postConstruct()
{
    addState<BattleActiveState>(BATTLE);
    addState<BattlePauseState>(BATTLE_PAUSE);
    addState<BattleSkillState>(BATTLE_SKILL);
    addState<BattleVictoryState>(VICTORY);
    addState<BattleDefeatState>(DEFEAT);
    addState<BattleExitState>(EXIT);
    addState<BattlePVPProtectState>(PVP_PROTECT);
    addState<BattleTransitionState>(PHASE_TRANSITION);
    addState<BattleStatePhaseLoading>(PHASE_LOADING);
    addState<BattleDialogueState>(DIALOGUE);
    addState<BattleTarotState>(TAROT);

    using Projectile = std::shared_ptr<IProjectile>;
    // These signals are global, so fighters created later are covered too. The two lists are
    // treated differently: advanceTime moves only the normal projectiles, and cancelSkill destroys
    // only those of skills.
    Character::projectileCreated().add(*this, [this](const Projectile& hit) { _model->projectiles.add(hit); });
    Character::skillProjectileCreated().add(*this,
                                            [this](const Projectile& hit) { _model->skillProjectiles.add(hit); });
}

void BattleService::onDispose()
{
    _currentState = nullptr;
    _states.clear();
    _playerTarotService = nullptr;
    _enemyTarotService = nullptr;
}

void BattleService::startBattle()
{
    _battleTime = 0;
    prepareFighters();
    AnimationClockController::add(*this);
    dispatch(AddEnemiesEvent(_model->currentEnemies()));
    dispatch(SetDroppedRewardsNumEvent(_model->resumeDroppedRewards()));

    // A leftover key must go first: if it were BATTLE_PAUSE, setState would return early and the
    // new battle would never enter its pause.
    if (!_currentKey.empty()) {
        Debug::logError("Entered battle when battle state was not null but " + _currentKey + " " +
                        Debug::callStackText());
        forgetState();
    }
    setState(BATTLE_PAUSE, false);
    positionX = _model->phaseOffset(_model->currentPhaseNum());

    InitBattleEvent event;
    event.players = _model->playerCharacters();
    event.backgroundId = _model->backgroundId();
    event.backgroundX = positionX;
    event.backgroundBackWidth = _model->backgroundBackWidth;
    event.backgroundFrontWidth = _model->frontParallaxWidth();
    event.effectLayer = _model->effectLayer;
    event.npcTarot = _model->npcTarot;
    event.showAutoPlay = offersAutoPlay();
    dispatch(event);
    dispatch(RefreshBattleUIEvent(_model->playerCharacters(), _model->currentEnemies()));
    // A tick of zero length, which puts the fighters in drawing order before the clock's first
    // real one.
    advanceTime(0);
}

void BattleService::prepareFighters()
{
    if (!_model->effectLayer)
        throw std::logic_error("The battle has not been loaded");

    std::size_t slot = 0;
    for (const auto& fighter : _model->playerCharacters()) {
        fighter->homePosition = _model->getHomePosition(slot++, false);
        fighter->initGraphics(*_model->effectLayer, false);
    }

    // Each side counts its home positions from 0; the flag tells the model which side is meant.
    slot = 0;
    for (const auto& enemy : _model->currentEnemies()) {
        enemy->homePosition = _model->getHomePosition(slot++, true);
        enemy->initGraphics(*_model->effectLayer);
        enemy->diedSignal.add(*this, &BattleService::onEnemyDead);
    }
}

// Outside PvP and special locations, the player needs a token whose id is that of the location.
bool BattleService::offersAutoPlay() const
{
    return _model->isPVP() || _model->locationType() == Constants::SPECIAL_LOCATION ||
           signedInPlayer().playerTokens().hasToken(_model->locationId());
}

void BattleService::initTarots()
{
    if (const auto card = signedInProfile().equippedTarotCard(); card && card->numCardsLeft() > 0)
        startTarot(_playerTarotService, card, false);
    if (const auto card = _model->npcTarot)
        startTarot(_enemyTarotService, card, true);
}

// Fills the slot it is given, so one method serves both sides. A card without a service class
// leaves the slot as it was.
void BattleService::startTarot(std::shared_ptr<BaseTarotService>& service, const std::shared_ptr<TarotCard>& card,
                               bool usedByAI)
{
    if (!card->serviceClass()) {
        Debug::logWarning("Tarot card " + card->id() + " is not implemented!");
        return;
    }
    service = BaseTarotService::create(*card->serviceClass());
    _injector->injectInto(*service);
    service->init(card, usedByAI);
}

void BattleService::onUnload()
{
    Debug::log("set battle state to null");
    forgetState();
    stopService();
    battleTimeChanged.removeAll();
    for (auto* const slot : {&_playerTarotService, &_enemyTarotService}) {
        // The local copy keeps the service alive while its listeners run, even if one of them
        // clears the slot.
        if (const auto service = *slot)
            service->dispatchCompleteSignal();
        *slot = nullptr;
    }
}

void BattleService::forgetState()
{
    // Key and pointer are cleared before the states unload, so a state that asks for the current
    // one meanwhile finds none.
    _currentKey.clear();
    _currentState = nullptr;
    for (const auto& [key, state] : _states)
        state->onUnload();
}

void BattleService::setState(std::string_view key, const BattleStateExtra& extra)
{
    // Asking for the current state again neither leaves nor re-enters it, and no event goes out.
    if (key == _currentKey)
        return;
    const BattleStateEvent event(key, extra);
    Debug::log("set battle state to '" + event.state + "'");
    if (_currentState)
        _currentState->onExitState();
    if (GameMonitor::currentSceneName() != "BATTLE")
        Debug::logError("Changed battle state in " + GameMonitor::currentSceneName().value_or("null") + " " +
                        Debug::callStackText());

    const auto found = _states.find(event.state);
    // Changed after onExitState and before the event, so the old state leaves under its own key
    // while listeners already read the new one.
    _currentKey = event.state;
    _currentState = found == _states.end() ? nullptr : found->second.get();
    dispatch(event);
    if (_currentState)
        _currentState->onEnterState(extra);
}

void BattleService::advanceTime(double seconds)
{
    Characters fighters = _model->allFighters();
    // In these three states fighters and normal projectiles stand still, but the drawing order and
    // the current state still get their tick.
    if (_currentKey != BATTLE_SKILL && _currentKey != BATTLE_PAUSE && _currentKey != TAROT) {
        for (const auto& fighter : fighters)
            fighter->advanceTime(seconds);
        _model->projectiles.advanceTime(seconds);
    }
    restoreDrawingOrder(std::move(fighters));

    if (_currentState)
        _currentState->advanceTime(seconds);
    // Checked after the state has acted, so a tick that ends the fighting is not counted: at 10 s,
    // a tick of 0.1 s that switches to VICTORY leaves the time at 10 s.
    if (_currentKey == BATTLE) {
        _battleTime += seconds;
        battleTimeChanged.dispatch(_battleTime);
    }
}

void BattleService::restoreDrawingOrder(Characters fighters)
{
    // The code below dereferences both the graphic and its parent, so fighters lacking either drop
    // out first.
    std::erase_if(fighters, [](const auto& fighter) { return !fighter->graphic() || !fighter->graphic()->parent(); });
    std::ranges::sort(fighters, [](const auto& first, const auto& second) {
        const Point a = first->currentPosition();
        const Point b = second->currentPosition();
        // A larger y gives a higher child index, and at equal y the smaller x does. Fighters at
        // (100, 300), (200, 300) and (50, 200) get the indices 2, 1 and 0.
        return a.y != b.y ? a.y < b.y : a.x > b.x;
    });

    int index = 0;
    for (const auto& fighter : fighters) {
        auto& graphic = *fighter->graphic();
        // Left alone when already right, so a tick in which nobody changes places does not touch
        // the display list.
        if (graphic.parent()->getChildIndex(graphic) != index)
            graphic.parent()->setChildIndex(graphic, index);
        ++index;
    }
}

void BattleService::stopService()
{
    if (!AnimationClockController::contains(*this))
        return;
    Debug::log("stopping BattleService");
    AnimationClockController::remove(*this);
}

// Does nothing while the service is on the clock, so calls need not pair up with stopService.
// State and battle time carry on from where they stood.
void BattleService::resumeService()
{
    if (AnimationClockController::contains(*this))
        return;
    Debug::log("starting BattleService");
    AnimationClockController::add(*this);
}

void BattleService::onPlayerUsesSkill(Character& player)
{
    const Characters candidates = player.skillCandidates();
    // With nobody alive to aim at, the skill does not start and neither the player nor the battle
    // changes state.
    if (candidates.empty())
        return;

    player.isPerformingSkill = true;
    _model->skillPerformingPlayer = shared(player);
    player.setState(State::READY_TO_SKILL_ATTACK);
    if (player.skill()->isAOE()) {
        player.setCurrentSkillTargets(candidates);
        dispatch(DrawSkillGestureEvent(shared(player)));
    } else {
        // The candidates all come from one side, so the first one answers for the whole list.
        dispatch(SelectSkillTargetEvent(shared(player), candidates, candidates.front()->isNPC()));
    }
    setState(BATTLE_SKILL);
}

void BattleService::cancelSkill()
{
    constexpr double FADE_TIME = 0.5;
    // Emptying the model's slot at once makes a second call, or one with no skill under way, end
    // at the check below.
    const auto player = std::exchange(_model->skillPerformingPlayer, nullptr);
    if (!player)
        return;

    Debug::log("skill cancelled");
    for (const auto& fighter : _model->allFighters())
        mainScheduler().tween(*fighter->graphic(), FADE_TIME, {.alpha = 1});
    _model->skillProjectiles.destroyAll();

    player->setCurrentSkillTargets({});
    player->isPerformingSkill = false;
    // Looks behind the skill's temporary states in the history and takes up what the player was
    // doing before.
    player->returnToPreviousState();
    player->characterSkillIcon()->setIsEnabled(true);
    setState(BATTLE);
}

void BattleService::toggleAutoPlay(bool on)
{
    _model->isAutoPlayOn = on;
    for (const auto& fighter : _model->playerCharacters())
        fighter->autoPlayOn = on;
}

void BattleService::onEnemyDead(Character& enemy)
{
    dispatch(EnemyDeadEvent(shared(enemy)));
}

} // namespace tarrowind
