#include "game/features/startup/RpcErrorPopupMediator.h"

#include "engine/context/Injector.h"
#include "game/features/startup/GameLoginAndLoadCommand.h"
#include "game/ui/popups/CustomPopUpManager.h"
#include "game/utils/AnimationClockController.h"
#include "platform/Timers.h"

namespace tarrowind {

void RpcErrorPopupMediator::initialize()
{
    AnimationClockController::pause();
    AsyncTask::destroyAllTasks();
    addViewListener(PopupBase::POP_UP_CLOSE, &RpcErrorPopupMediator::onPopUpClose);
}

void RpcErrorPopupMediator::onPopUpClose()
{
    // It is a reload that clears the screen, and one is enough.
    if (CustomPopUpManager::instance().isRemovingAllPopups())
        return;

    // What began while the popup stood (the callback of a popup that was already closing, say) would go on
    // beside the reload, and one that reloads by itself would run a second chain over this one.
    AsyncTask::destroyAllTasks();
    // The context holds the command from here on; this mediator is about to go.
    const auto reload = make<GameLoginAndLoadCommand>();
    _injector->injectInto(*reload);
    setTimeout(*reload, RELOAD_DELAY_MILLISECONDS, [&command = *reload] { command.execute(); });
}

} // namespace tarrowind
