/*
 * Ties the view layer to the context, once, at initialisation: two of the view's events go out to
 * the context, while scene requests, asset loading and notification news come in and become calls
 * on the view.
 */
#include "game/shell/ViewLayerMediator.h"

#include "game/core/GameMonitor.h"
#include "game/events/LoadingEvents.h"
#include "game/events/MenuEvents.h"
#include "game/events/RemoveAllNotificationsEvent.h"
#include "game/events/SceneEvents.h"
#include "game/services/notifications/NotificationManager.h"
#include "game/shell/Scenes.h"

namespace tarrowind {

void ViewLayerMediator::initialize()
{
    relay(GameMenuEvent::REFRESH);
    relay(SceneTransferCompleteEvent::TYPE);

    // Only rows present now get a listener, so a feature must have added its own before this runs.
    // The lambda refers to the map's key, which stays valid while other rows are added.
    for (const auto& [name, row] : Scenes::instance().rows) {
        if (row.event) {
            addContextListener(*row.event, [this, &name](const SceneTransferEvent& event) {
                view().showScene(name, event.locationId);
            });
        }
    }
    addContextListener(DisableCurrentSceneEvent::TYPE, [this] { view().disableCurrentScene(); });
    addContextListener(ResourcesEvent::MAIN_ASSETS_LOADING_COMPLETE, [this] { view().onSceneInit(); });

    addContextListener(RemoveAllNotificationsEvent::TYPE, [this] { view().removeAllNotifications(); });
    GameMonitor::newNotificationMessageSignal().add(*this, [this](ProcessableNotification& notification) {
        // Of a list's notifications, which come in one turn, each banner would replace the one before at once.
        if (!view().isInBattle() && !NotificationManager::instance().announcesMoreOfItsList())
            view().showNotification(notification);
    });
}

} // namespace tarrowind
