/*
 * Clears what lies over the scene: it removes all popups and deactivates the tutorial directly,
 * then dispatches events that ask for the dialogue and the notifications to go.
 */
#include "game/controller/startup/CloseAllOverlaysTask.h"

#include "game/events/DialogueEvent.h"
#include "game/events/RemoveAllNotificationsEvent.h"
#include "game/viewlayer/components/popup/CustomPopUpManager.h"
#include "game/viewlayer/components/tutorial/Tutorial.h"

namespace tarrowind {

void CloseAllOverlaysTask::execute()
{
    CustomPopUpManager::instance().removeAllPopups();
    Tutorial::deActivateTutorial();
    dispatch(DialogueEvent(DialogueEvent::REMOVE_DIALOGUE));
    dispatch(RemoveAllNotificationsEvent());
}

} // namespace tarrowind
