/*
 * Wraps the start of a tutorial as a task, so that a batch can pause on it.
 */
#include "game/shell/tutorial/TutorialCheckAsyncTask.h"

#include "game/events/TutorialEvents.h"
#include "game/shell/tutorial/Tutorial.h"

namespace tarrowind {

void TutorialCheckAsyncTask::execute()
{
    _wasActivated = Tutorial::activateTutorial(_tutorialKey);
    // A skipped tutorial sends COMPLETE too, so it also ends the wait. If nothing started, the
    // task completes at once.
    if (_wasActivated && _wait)
        waitForEvent(TutorialEvent::COMPLETE);
    else
        dispatchCompleteSignal();
}

std::string TutorialCheckAsyncTask::getLabel() const
{
    return AsyncTask::getLabel() + "Checked if it was ok to activate tutorial: " + _tutorialKey +
           " Is any tutorial active? " + (_wasActivated ? "true" : "false");
}

} // namespace tarrowind
