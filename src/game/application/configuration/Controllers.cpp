#include "game/application/configuration/Configuration.h"

#include "engine/context/EventCommandMap.h"
#include "game/application/AppInitEvent.h"
#include "game/controller/menu/GameMenuSceneTransitionController.h"
#include "game/controller/startup/GameInitCommand.h"

namespace tarrowind {

void Controllers::configure(EventCommandMap& commandMap)
{
    // Start-up.
    commandMap.map<GameInitCommand>(AppInitEvent::INIT_COMPLETE);

    // Scenes and menu.
    commandMap.map<GameMenuSceneTransitionController>(SceneTransferEvent::SCENE_GAME_MENU);

    // Battle.

    // Gestures and tarot.

    // Battle scene.

    // Battle entry and exit.

    // Team and heroes.

    // World map.
}

} // namespace tarrowind
