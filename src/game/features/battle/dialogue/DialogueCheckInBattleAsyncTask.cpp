/*
 * Asks the dialogue service for a dialogue that suits the running battle before the base class
 * takes over; phases count from 0, so the last of three is 2.
 */
#include "game/features/battle/dialogue/DialogueCheckInBattleAsyncTask.h"

namespace tarrowind {

void DialogueCheckInBattleAsyncTask::execute()
{
    _dialogueService->checkForDialogue({
        .triggerType = _triggerType,
        .locationId = _battleModel->locationId(),
        .layerNumber = _battleModel->currentPhaseNum(),
        .isLastLayer = _battleModel->currentPhaseNum() == _battleModel->numLayers() - 1,
    });
    DialogueFinishedCheckAsyncTask::execute();
}

} // namespace tarrowind
