/*
 * Enters the start-up's parts in the registry: the command that follows the app's initialisation,
 * the reload, two mediators and the preloader scene. Nothing is run or built here except the
 * entries themselves.
 */
#include "game/features/startup/StartupFeature.h"

#include "engine/context/EventCommandMap.h"
#include "engine/context/MediatorMap.h"
#include "game/events/AppInitEvent.h"
#include "game/features/startup/GameInitCommand.h"
#include "game/features/startup/GameLoginAndLoadCommand.h"
#include "game/features/startup/PreloaderMediator.h"
#include "game/features/startup/PreloaderScene.h"
#include "game/features/startup/RpcErrorPopupMediator.h"
#include "game/shell/FeatureRegistry.h"
#include "game/shell/Scenes.h"
#include "game/shell/SessionSteps.h"
#include "game/ui/popups/ErrorPopup.h"

namespace tarrowind {

void registerStartupFeature(FeatureRegistry& registry)
{
    registry.commands.map<GameInitCommand>(AppInitEvent::INIT_COMPLETE);
    // A factory and not a shared command, so each reload starts with a new one that carries no
    // state from the last.
    registry.session.reload = [] { return make<GameLoginAndLoadCommand>(); };
    registry.mediators.map<PreloaderScene, PreloaderMediator>();
    registry.mediators.map<RpcErrorPopup, RpcErrorPopupMediator>();
    registry.scenes.rows[SceneBase::PRELOADER] = {.make = [](auto&) { return make<PreloaderScene>(); },
                                                  .event = SceneTransferEvent::SCENE_PRELOADER};
}

} // namespace tarrowind
