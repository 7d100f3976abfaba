/*
 * Connects the two closing scenes of a PvP battle with the context. One scene is filled from the
 * content and the signed-in profile, and the clicks of both leave as BattlePvPEndSceneEvents.
 */
#include "game/features/arena/endscenes/PvPEndSceneMediators.h"

#include "game/events/BattleResultEvents.h"
#include "game/model/content/GameContent.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/GamePlayer.h"

namespace tarrowind {

void BattlePvPCompleteSceneMediator::initialize()
{
    // The scene comes only once the server has confirmed the occupation, so the profile holds the layer.
    const auto* location = GameContent::instance().getMapLocation(view().locationId);
    const auto* occupation = signedInProfile().getOccupiedLocation(view().locationId);
    // If either lookup finds nothing, the scene stays unfilled, but the confirm listener below is
    // still added, so the player can get back to the map.
    if (location && occupation)
        view().setData(*location, occupation->layerNumber);
    addViewListener(BattlePvPCompleteScene::CONFIRM_CLICKED,
                    [this] { dispatch(BattlePvPEndSceneEvent(BattlePvPEndSceneEvent::GO_TO_WORLD_MAP)); });
}

void PVPConflictSceneMediator::initialize()
{
    addViewListener(PVPConflictScene::CLOSE_CLICKED,
                    [this] { dispatch(BattlePvPEndSceneEvent(BattlePvPEndSceneEvent::GO_TO_WORLD_MAP)); });
    // The event holds a whole location, of which just the id is passed on.
    addViewListener(PVPConflictScene::TRY_AGAIN_CLICKED, [this](const PVPConflictScene::TryAgainEvent& event) {
        dispatch(BattlePvPEndSceneEvent(BattlePvPEndSceneEvent::TRY_AGAIN, false, event.location.id));
    });
}

} // namespace tarrowind
