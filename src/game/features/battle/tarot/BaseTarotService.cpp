/*
 * Gives tarot cards their common course, failure handling and battle control. A tap, or a direct
 * call for the enemies, leads to activate(); showActivation() then hands over to the loading of
 * the particles, and that to act(). These steps run through attempt(), also when they come from a
 * later callback, so that an exception ends the card and not the battle. Completion disposes the
 * service, so it has to be the last thing that a step does.
 */
#include "game/features/battle/tarot/BaseTarotService.h"

#include "game/core/Debug.h"
#include "game/features/battle/BattleService.h"
#include "game/features/battle/Character.h"
#include "game/features/battle/events/SkillEvents.h"
#include "game/features/battle/events/TarotEvents.h"
#include "game/features/battle/models/BattleModel.h"
#include "game/model/audits/BattleAudits.h"
#include "game/rpc/RequestManager.h"
#include "game/ui/assets/ExtendedAssetManager.h"
#include "game/ui/controls/ParticleSimulationObject.h"
#include "game/utils/AnimationClockController.h"
#include "game/utils/ArrayUtil.h"
#include "game/utils/DeviceHelper.h"
#include "rules/formula/FormulaExpression.h"

#include <algorithm>
#include <cmath>

namespace tarrowind {

void BaseTarotService::init(std::shared_ptr<TarotCard> tarot, bool usedByAI)
{
    Debug::log("Initializing Tarot " + getLabel());
    _tarot = std::move(tarot);
    _usedByAI = usedByAI;
    _assetManager = make<ExtendedAssetManager>(DeviceHelper::textureScale());
    // Only the player's activated card listens for the button. The enemies' card is played by
    // calling onTarotButtonClicked() directly.
    if (!_usedByAI && _tarot->isActivated()) {
        busFor<ClickUseTarotButtonEvent>().addEventListener(ClickUseTarotButtonEvent::TYPE, _taps,
                                                            [this] { onTarotButtonClicked(); });
    }
    // Comes last, because a failure here already completes the card and disposes what was set up
    // above.
    attempt([this] { prepare(); });
}

void BaseTarotService::onTarotButtonClicked()
{
    // The button stays up while the victors walk home. A use would then be spent on nobody.
    if (!isComplete() && !livingOf(enemyTeam()).empty())
        attempt([this] { activate(); });
}

void BaseTarotService::onTarotEffectAnimationComplete()
{
    // The loading ends after the surrounding attempt() has returned, so act() needs one of its
    // own.
    _assetManager->loadWhenFree({"battleTarot/" + effectName() + ".psim"},
                                {*this, [this] { attempt([this] { act(); }); }});
}

void BaseTarotService::intercept(Callback<> onEnded)
{
    // The card is complete and disposed before the caller goes on, and act() is not reached.
    dispatchCompleteSignal();
    onEnded();
}

void BaseTarotService::attempt(const Step& step)
{
    try {
        step();
    } catch (const std::exception& failure) {
        Debug::logError(failure.what());
        // A step may complete the card and throw afterwards. The error is then only logged, for
        // the clean-up below belongs to a card that is still running.
        if (isComplete())
            return;
        onFailure();
        if (!_usedByAI)
            dispatch(RemovePlayerTarotButtonEvent());
        // Only a battle that this card has stopped is started again. It happens before completion,
        // which disposes the service.
        if (_hasSuspendedBattle)
            resumeBattle();
        dispatchCompleteSignal();
    }
}

void BaseTarotService::dispatchCompleteSignal()
{
    // Only the first completion counts; a later call neither signals nor disposes again.
    if (isComplete())
        return;
    Debug::log("Destroying Tarot service " + getLabel());
    AsyncTask::dispatchCompleteSignal();
    dispose();
}

void BaseTarotService::onDispose()
{
    // The member is emptied before the purge, so nothing that runs meanwhile can find the old
    // manager. It is null already if init() was never called.
    if (const auto assets = std::exchange(_assetManager, nullptr))
        assets->purge();
    _tarot = nullptr;
    AsyncTask::onDispose();
}

// Properties.

double BaseTarotService::numberProperty(std::string_view name) const
{
    // A card without properties counts as NaN too, so both cases end in the same exception. 0 is a
    // valid number and passes.
    const double value = _tarot->properties() ? _tarot->properties()->number(name) : NaN;
    if (std::isnan(value))
        throw std::runtime_error("Tarot card " + _tarot->id() + " lacks the number " + std::string(name));
    return value;
}

std::shared_ptr<rules::FormulaExpression> BaseTarotService::formulaProperty(std::string_view name,
                                                                            std::string_view variables) const
{
    if (!_tarot->properties() || !_tarot->properties()->has(name))
        throw std::runtime_error("Tarot card " + _tarot->id() + " lacks the formula " + std::string(name));
    return std::make_shared<rules::FormulaExpression>(name, _tarot->properties()->text(name), variables);
}

// Fighters.

const Characters& BaseTarotService::ownTeam() const
{
    // The sides are seen from the card's holder: for the enemies' card, the player's characters
    // are the enemy team.
    return _usedByAI ? _model->currentEnemies() : _model->playerCharacters();
}

const Characters& BaseTarotService::enemyTeam() const
{
    return _usedByAI ? _model->playerCharacters() : _model->currentEnemies();
}

// Filters its own copy, as the two below do, so the list passed in, such as a team of the model,
// stays whole.
Characters BaseTarotService::livingOf(Characters fighters)
{
    std::erase_if(fighters, [](const auto& fighter) { return !fighter->hasHealth(); });
    return fighters;
}

Characters BaseTarotService::fallenOf(Characters fighters)
{
    std::erase_if(fighters, [](const auto& fighter) { return fighter->hasHealth(); });
    return fighters;
}

Characters BaseTarotService::skilledOf(Characters fighters)
{
    std::erase_if(fighters, [](const auto& fighter) { return !fighter->hasSkill(); });
    return fighters;
}

// Health is not looked at: a fallen boss is found too, unless the caller passes the list through
// livingOf() first.
std::shared_ptr<Character> BaseTarotService::bossAmong(const Characters& fighters)
{
    const auto boss = std::ranges::find_if(fighters, &Character::isNPCBoss);
    return boss == fighters.end() ? nullptr : *boss;
}

std::shared_ptr<Character> BaseTarotService::getRandomAliveCharacter(const Characters& side)
{
    Characters candidates = livingOf(side);
    if (candidates.empty())
        throw std::runtime_error("0 targets to chose from!");
    // Bosses are dropped only if someone else is left to choose. A boss with two living allies
    // leaves the two; a boss alone stays, so the list cannot become empty here.
    if (!std::ranges::all_of(candidates, &Character::isNPCBoss))
        std::erase_if(candidates, [](const auto& fighter) { return fighter->isNPCBoss(); });
    return *ArrayUtil::getRandomElement(candidates);
}

void BaseTarotService::askForTarget(Characters candidates, std::function<void(Character&)> onTargetSelected)
{
    dispatch(SelectTarotTargetEvent(std::move(candidates), false));
    busFor<TarotTargetSelectedEvent>().addEventListenerOnce(
        TarotTargetSelectedEvent::TYPE, *this, [this, onTargetSelected](const TarotTargetSelectedEvent& event) {
            // The answer comes in a later event, outside the step that asked, and so is guarded
            // anew. Capturing by reference is enough, because attempt() runs the step before it
            // returns.
            attempt([&] { onTargetSelected(*event.character); });
        });
}

// The player's use.

void BaseTarotService::spendUse()
{
    if (_usedByAI)
        return;
    reportUse();
    dispatch(RemovePlayerTarotButtonEvent());
}

void BaseTarotService::reportUse()
{
    RequestManager::instance().sendAuditChange(BattleUseTarotAuditCommand());
}

// The battle.

void BaseTarotService::suspendBattle(Characters participants)
{
    // A battle that a card holds already would keep its former participants.
    if (_service->getState() == BattleService::TAROT)
        resumeBattle();
    // Set after the resumption above, which would clear it, and before the state changes, so that
    // a failure in setState() still leads attempt() to resume the battle.
    _hasSuspendedBattle = true;
    _service->setState(BattleService::TAROT, std::move(participants));
}

void BaseTarotService::resumeBattle()
{
    _hasSuspendedBattle = false;
    _service->setState(BattleService::BATTLE);
}

void BaseTarotService::afterPause(Step step)
{
    // The step runs a second later, when the caller's attempt() is long over, and therefore gets
    // its own.
    AnimationClockController::delayCall(*this, PAUSE, [this, step = std::move(step)] { attempt(step); });
}

void BaseTarotService::finishAfterPause()
{
    // The battle resumes first, while the service still exists for certain; completion disposes
    // it.
    afterPause([this] {
        resumeBattle();
        dispatchCompleteSignal();
    });
}

// The show.

void BaseTarotService::showActivation(double initDelay)
{
    // The rest of the card hangs on this callback, which is passed along with the event and leads
    // to the loading of the particles.
    const Callback<> goOn{*this, [this] { attempt([this] { onTarotEffectAnimationComplete(); }); }};
    dispatch(AddTarotEffectEvent(initDelay, _tarot, _assetManager, goOn, _usedByAI));
}

// Needs the particle project that onTarotEffectAnimationComplete() loads, so it belongs in act()
// or later. The effect is returned so that a caller can wait for its end.
std::shared_ptr<ParticleSimulationObject> BaseTarotService::playEffectOn(Character& fighter)
{
    auto effect = _assetManager->createParticleSimInstance(effectName());
    fighter.addParticleEffect(effect, fighter.effectPosition().x, fighter.effectPosition().y);
    return effect;
}

void BaseTarotService::playEffectsOn(const Characters& fighters, const Step& onEnded)
{
    if (fighters.empty())
        onEnded();

    // Shared by the callbacks, which outlive this call. It starts at the full number, so an effect
    // that ends early cannot bring it to 0 too soon: with three fighters it goes 2, 1, 0, and the
    // third end calls onEnded. For nobody the loop does not run, so onEnded is not called twice.
    const auto numRunning = std::make_shared<std::size_t>(fighters.size());
    for (const auto& fighter : fighters) {
        playEffectOn(*fighter)->destroyed.add(*this, [numRunning, onEnded] {
            if (--*numRunning == 0)
                onEnded();
        });
    }
}

} // namespace tarrowind
