/*
 * Closes popups and the tutorial by direct calls, then asks for the dialogue and the notifications
 * to be removed through events, which their listeners carry out.
 */
#include "game/features/startup/CloseAllOverlaysTask.h"

#include "game/events/DialogueEvent.h"
#include "game/events/RemoveAllNotificationsEvent.h"
#include "game/shell/tutorial/Tutorial.h"
#include "game/ui/popups/CustomPopUpManager.h"

namespace tarrowind {

void CloseAllOverlaysTask::execute()
{
    CustomPopUpManager::instance().removeAllPopups();
    Tutorial::deActivateTutorial();
    dispatch(DialogueEvent(DialogueEvent::REMOVE_DIALOGUE));
    dispatch(RemoveAllNotificationsEvent());
}

} // namespace tarrowind
