#include "game/features/settings/gameservices/GameServicesController.h"

#include "game/core/Debug.h"
#include "game/features/settings/gameservices/CheckForLinkedGameAccountConflictAsyncTask.h"

namespace tarrowind {

void GameServicesController::execute()
{
    // A second request would drive a second attempt from the same sign-in.
    if (CheckForLinkedGameAccountConflictAsyncTask::isRunning()) {
        Debug::log("A link attempt is under way already", Debug::CHANNEL_GAMESERVICES);
        dispatchCompleteSignal();
        return;
    }
    addTask(make<CheckForLinkedGameAccountConflictAsyncTask>());
    BatchCommand::execute();
}

} // namespace tarrowind
