/*
 * Ends a battle or a PvP layer after a timed celebration, or at once when the player leaves.
 * CelebrationState puts the winners in their victory pose, counts down, stops the service and
 * hands over to the derived state's onCelebrationOver(). That step reports the result, asks the
 * player through a popup, or goes on to the next layer. Since the service is stopped by then,
 * going on has to start the loop again.
 */
#include "game/features/battle/battlestate/EndStates.h"

#include "game/events/DialogueEvent.h"
#include "game/features/battle/BattleService.h"
#include "game/features/battle/Character.h"
#include "game/features/battle/events/BattleEndEvents.h"
#include "game/features/battle/models/BattleModel.h"
#include "game/features/battle/popups/PVPMasterPopUp.h"
#include "game/features/battle/popups/PVPProtectChoice.h"
#include "game/features/battle/tasks/ExitBattleEventTrackTask.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/PlayerProfile.h"

namespace tarrowind {

void CelebrationState::celebrate(const Characters& winners, double seconds)
{
    for (const auto& fighter : winners) {
        // Forcing VICTORY here would cut off a shot or blow that is still following through.
        if (!fighter->isInState(State::DEAD) && !isFinishingAttack(*fighter))
            fighter->setState(State::VICTORY);
    }
    _victoryCelebrationTimeLeft = seconds;
}

void CelebrationState::advanceTime(double seconds)
{
    _victoryCelebrationTimeLeft -= seconds;
    if (_victoryCelebrationTimeLeft > 0)
        return;
    // The stop comes before the handler, so a state that the handler sets is not halted again.
    _service->stopService();
    onCelebrationOver();
}

void BattleVictoryState::onEnterState(const BattleStateExtra&)
{
    celebrate(_battleModel->playerCharacters(), CELEBRATION_TIME);
}

void BattleVictoryState::onCelebrationOver()
{
    if (!_battleModel->isPVP()) {
        dispatch(BattleVictoryEvent());
        return;
    }
    // The win is reported from the popup's callback, which is bound to this battle's scope.
    const Callback<> win{_thisBattle, [this] { dispatch(PVPWinEvent()); }};
    PopUpManager::instance().addPopUp(make<PVPMasterPopUp>(*_battleModel, win));
}

void BattlePVPProtectState::onEnterState(const BattleStateExtra&)
{
    const auto* const occupation = signedInProfile().getOccupiedLocation(_battleModel->locationId());
    // Holding pays only when it improves on the present hold: with layer 2 occupied, clearing
    // phase 2 offers nothing, clearing phase 3 does.
    _canProtect = !occupation || occupation->layerNumber < _battleModel->currentPhaseNum();
    celebrate(_battleModel->playerCharacters(), CELEBRATION_TIME);
}

void BattlePVPProtectState::onCelebrationOver()
{
    // Without an offer the player is not asked and the next layer loads directly.
    if (!_canProtect) {
        fightOn();
        return;
    }
    const Callback<> onContinue{_thisBattle, [this] { fightOn(); }};
    const Callback<> onProtect{_thisBattle, [this] { dispatch(PVPWinEvent()); }};
    PopUpManager::instance().addPopUp(make<PVPProtectChoice>(onContinue, onProtect));
}

void BattlePVPProtectState::fightOn()
{
    // The first of the two starts the loop again.
    _service->setState(BattleService::BATTLE);
    _service->setState(BattleService::PHASE_LOADING);
}

void BattleExitState::onEnterState(const BattleStateExtra&)
{
    // No celebration here: the exit is tracked and a running dialogue skipped before the defeat is
    // announced.
    executeTask(*make<ExitBattleEventTrackTask>(false));
    dispatch(DialogueEvent(DialogueEvent::SKIP_DIALOG));
    dispatch(BattleDefeatEvent(true));
    _service->stopService();
}

} // namespace tarrowind
