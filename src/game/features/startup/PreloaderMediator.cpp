/*
 * Ties three context events to the preloader: progress moves its line, a text event replaces its
 * status text, and the player's sync brings its tips and sound toggle.
 */
#include "game/features/startup/PreloaderMediator.h"

#include "game/events/LoadingEvents.h"

namespace tarrowind {

void PreloaderMediator::initialize()
{
    addContextListener(ResourcesEvent::RESOURCE_LOADING_PROGRESS,
                       [this](const ResourcesEvent& event) { view().updateProgress(event.loadingProgress); });
    addContextListener(SetPreloaderTextEvent::TYPE,
                       [this](const SetPreloaderTextEvent& event) { view().setText(event.mainText); });
    addContextListener(PlayerSyncEvent::PLAYER_SYNCED, [this] { view().onGameDataSync(); });
}

} // namespace tarrowind
