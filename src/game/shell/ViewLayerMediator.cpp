#include "game/shell/ViewLayerMediator.h"

#include "game/core/GameMonitor.h"
#include "game/events/LoadingEvents.h"
#include "game/events/MenuEvents.h"
#include "game/events/RemoveAllNotificationsEvent.h"
#include "game/events/SceneEvents.h"

namespace tarrowind {

void ViewLayerMediator::initialize()
{
    relay(GameMenuEvent::REFRESH);
    relay(SceneTransferCompleteEvent::TYPE);

    addContextListener(SceneTransferEvent::SCENE_PRELOADER, [this] { view().transToPreloaderScene(); });
    addContextListener(SceneTransferEvent::SCENE_GAME_MENU, [this] { view().transToGameMenuScene(); });
    addContextListener(SceneTransferEvent::SCENE_BATTLE_LOADER, [this] { view().transToBattleLoaderScene(); });
    addContextListener(SceneTransferEvent::SCENE_BATTLE, [this] { view().transToBattleScene(); });
    addContextListener(SceneTransferEvent::SCENE_BATTLE_COMPLETE, [this] { view().transToBattleCompleteScene(); });
    addContextListener(SceneTransferEvent::SCENE_BATTLE_PVP_COMPLETE,
                       [this] { view().onTransferToBattlePvPComplete(); });
    addContextListener(SceneTransferEvent::SCENE_BATTLE_DEFEAT, [this] { view().transToBattleDefeatScene(); });
    addContextListener(SceneTransferEvent::SCENE_BATTLE_PVP_CONFLICT, [this](const SceneTransferEvent& event) {
        view().transToPVPBattleConflictScene(event.locationId);
    });
    addContextListener(DisableCurrentSceneEvent::TYPE, [this] { view().disableCurrentScene(); });
    addContextListener(ResourcesEvent::MAIN_ASSETS_LOADING_COMPLETE, [this] { view().onSceneInit(); });

    addContextListener(RemoveAllNotificationsEvent::TYPE, [this] { view().removeAllNotifications(); });
    GameMonitor::newNotificationMessageSignal.add(*this, [this](ProcessableNotification& notification) {
        if (!view().isInBattle())
            view().showNotification(notification);
    });
}

} // namespace tarrowind
