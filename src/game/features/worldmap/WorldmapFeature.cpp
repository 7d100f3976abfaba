/*
 * Connects the world map to the rest of the game through the registry. Mediators are mapped to the
 * views they serve, the menu scene gets a factory for its map, and menu entry gets a step for the
 * reveal. That step queues tasks only while the player has a next location.
 */
#include "game/features/worldmap/WorldmapFeature.h"

#include "engine/context/MediatorMap.h"
#include "game/dialogue/DialogueCheckTasks.h"
#include "game/events/SceneEvents.h"
#include "game/features/worldmap/ButtonLocationMapMediator.h"
#include "game/features/worldmap/LocationButtonActionButtonsMediator.h"
#include "game/features/worldmap/ShowNextLocationAsyncTask.h"
#include "game/features/worldmap/WorldMapLayer.h"
#include "game/features/worldmap/popups/UnlockLocationPopupMediator.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/GamePlayer.h"
#include "game/shell/FeatureRegistry.h"
#include "game/shell/MenuEntrySteps.h"
#include "game/shell/MenuMap.h"
#include "game/tasks/BatchCommand.h"
#include "game/tasks/GenericTasks.h"

namespace tarrowind {

void registerWorldmapFeature(FeatureRegistry& registry)
{
    registry.mediators.map<ButtonLocationMap, ButtonLocationMapMediator>();
    registry.mediators.map<LocationButtonActionButtons, LocationButtonActionButtonsMediator>();
    registry.mediators.map<UnlockLocationPopup, UnlockLocationPopupMediator>();

    registry.menuScene.makeMap = [] { return make<WorldMapLayer>(); };
    registry.menuEntry.add(MenuEntryStep::LocationReveal, [](BatchCommand& sequence, const SceneTransferEvent&) {
        // Checked when the step runs, not at registration, so each entry to the menu sees the
        // player's current state.
        if (const auto& nextLocationId = signedInPlayer().nextLocationId) {
            sequence.addTask(make<WaitOneFrameAsyncTask>());
            sequence.addTask(make<ShowNextLocationAsyncTask>());
            // Takes the id while the sequence is being built, since
            // WorldMapLayer::moveMapToNewLocation() clears it from the player.
            sequence.addTask(make<DialogueCheckAsyncTask>(proto::DialogTiggerTypeTO::LocationUnlock, *nextLocationId));
        }
    });
}

} // namespace tarrowind
