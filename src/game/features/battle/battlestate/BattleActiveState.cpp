/*
 * Drives the fight while normal attacks are running. Each frame ticks the attack timers of all
 * fighters and then takes the first case that applies: defeat, a cleared layer, a skill to
 * perform, or a look at the enemy's tarot card. The first three hand over to another state of the
 * battle service. While this state is active, it holds up a flag that all `AIBehaviour` objects
 * share.
 */
#include "game/features/battle/battlestate/BattleActiveState.h"

#include "game/features/battle/BattleService.h"
#include "game/features/battle/behaviours/AIBehaviour.h"
#include "game/features/battle/models/BattleModel.h"
#include "game/features/battle/tarot/BaseTarotService.h"
#include "game/model/audits/BattleAudits.h"
#include "game/model/cards/TarotCard.h"
#include "game/rpc/RequestManager.h"

namespace tarrowind {

void BattleActiveState::onEnterState(const BattleStateExtra&)
{
    _service->resumeService();
    AIBehaviour::inBattleActiveState() = true;
}

void BattleActiveState::onExitState()
{
    AIBehaviour::inBattleActiveState() = false;
}

void BattleActiveState::onUnload()
{
    // The shared flag outlives this state, so it is also lowered when the battle is unloaded.
    // Doing so a second time changes nothing.
    onExitState();
    BattleStateBase::onUnload();
}

void BattleActiveState::advanceTime(double seconds)
{
    _currentTime += seconds;
    for (const auto& fighter : _battleModel->allFighters())
        fighter->tickNormalAttackTimer(seconds);

    // Defeat is tested before victory, so the battle is lost when both sides are dead and nobody
    // is busy.
    if (isLost()) {
        _service->setState(BattleService::DEFEAT);
    } else if (isLayerCleared()) {
        endLayer();
    } else if (const auto performer = findSkillPerformer()) {
        performer->isPerformingSkill = true;
        _battleModel->skillPerformingPlayer = performer;
        _service->setState(BattleService::BATTLE_SKILL);
    } else {
        checkEnemyTarot();
    }
}

bool BattleActiveState::isLost() const
{
    // An enemy that is still finishing its attack holds back the defeat, which is tested again on
    // the next frame.
    const auto isBusy = [](const auto& enemy) { return isFinishingAttack(*enemy); };
    return !isAnyAlive(_battleModel->playerCharacters()) &&
           std::ranges::none_of(_battleModel->currentEnemies(), isBusy);
}

bool BattleActiveState::isLayerCleared() const
{
    // Fighters on their way back from a melee attack also hold back the end of the layer, so that
    // it does not change under them.
    const auto isBusy = [](const auto& fighter) {
        return isFinishingAttack(*fighter) || fighter->isInState(State::COMEBACK_FROM_MELEE_ATTACK);
    };
    return !isAnyAlive(_battleModel->currentEnemies()) &&
           std::ranges::none_of(_battleModel->playerCharacters(), isBusy);
}

void BattleActiveState::endLayer()
{
    // The server counts the layers by their ends, so a layer that fell before a resume ends only once.
    if (!_battleModel->takeLayerEndedBeforeResume())
        RequestManager::instance().sendAuditChange(BattleLayerEndAuditCommand());
    if (_battleModel->isLastPhase())
        _service->setState(BattleService::VICTORY);
    else
        _service->setState(_battleModel->isPVP() ? BattleService::PVP_PROTECT : BattleService::PHASE_LOADING);
}

std::shared_ptr<Character> BattleActiveState::findSkillPerformer() const
{
    // The last match wins: of two enemies in the skill state the later one is taken, and with auto
    // play a player's fighter goes before any enemy.
    std::shared_ptr<Character> performer;
    const auto lookAmong = [&](const Characters& fighters) {
        for (const auto& fighter : fighters) {
            if (fighter->isInState(State::SKILL_ATTACK))
                performer = fighter;
        }
    };
    lookAmong(_battleModel->currentEnemies());
    if (_battleModel->isAutoPlayOn)
        lookAmong(_battleModel->playerCharacters());
    return performer;
}

void BattleActiveState::checkEnemyTarot()
{
    if (_currentTime <= TAROT_CHECK_INTERVAL)
        return;
    // The wait starts anew even if there is no card to play, so the conditions below are looked at
    // once per interval and not on each frame.
    _currentTime = 0;

    const auto card = _battleModel->npcTarot;
    const auto service = _service->enemyTarotService();
    if (!card || !service || !card->isActivated() || !_battleModel->isLastPhase())
        return;
    if (_tarotAI.wantsToUse(card->id(), _battleModel->currentEnemies())) {
        service->onTarotButtonClicked();
        // With the card gone from the model, later checks stop at the test above, and it is not
        // played twice.
        _battleModel->npcTarot = nullptr;
    }
}

} // namespace tarrowind
