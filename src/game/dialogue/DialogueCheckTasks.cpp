/*
 * Completes at once if no dialogue is active and otherwise waits for FINISHED_DIALOGUE; the
 * derived task first runs the check that may activate one.
 */
#include "game/dialogue/DialogueCheckTasks.h"

#include "game/events/DialogueEvent.h"

namespace tarrowind {

void DialogueFinishedCheckAsyncTask::execute()
{
    if (_dialogueService->hasActiveDialogue())
        waitForEvent(DialogueEvent::FINISHED_DIALOGUE);
    else
        dispatchCompleteSignal();
}

void DialogueCheckAsyncTask::execute()
{
    _dialogueService->checkForDialogue(_check);
    DialogueFinishedCheckAsyncTask::execute();
}

} // namespace tarrowind
