/*
 * Turns the view's two requests into match events with the same location ids, and answers both
 * kinds of reply with setUpList, which reads the match anew and so needs nothing from the event.
 */
#include "game/features/arena/layers/PVPLayersMediator.h"

#include "game/events/PvPEvents.h"

namespace tarrowind {

void PVPLayersMediator::initialize()
{
    addViewListener(PVPLayers::REQUEST_NEW_GROUP, [this](const PVPLayers::LayersRequestEvent& event) {
        dispatch(PvPMatchEvent(PvPMatchEvent::MATCH_MAKING, event.locationIds));
    });
    addViewListener(PVPLayers::REQUEST_MATCH_REFRESH, [this](const PVPLayers::LayersRequestEvent& event) {
        dispatch(PvPMatchEvent(PvPMatchEvent::REQUEST_MATCH_REFRESH, event.locationIds));
    });
    addContextListener(PvPMatchEvent::MATCH_READY, [this] { view().setUpList(); });
    addContextListener(PvPMatchEvent::MATCH_REFRESH, [this] { view().setUpList(); });
}

} // namespace tarrowind
