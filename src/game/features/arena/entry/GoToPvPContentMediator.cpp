/*
 * Turns the entry screen's requests into PvPMatchEvents with the same location ids, and leads both
 * kinds of answer back to one method of the screen.
 */
#include "game/features/arena/entry/GoToPvPContentMediator.h"

#include "game/events/MapLocationEvent.h"
#include "game/events/PvPEvents.h"

namespace tarrowind {

void GoToPvPContentMediator::initialize()
{
    addViewListener(GoToPvPContent::REQUEST_PVP_MATCH_DATA, [this](const GoToPvPContent::MatchRequestEvent& event) {
        dispatch(PvPMatchEvent(PvPMatchEvent::MATCH_MAKING, event.locationIds));
    });
    addViewListener(GoToPvPContent::REQUEST_MATCH_REFRESH, [this](const GoToPvPContent::MatchRequestEvent& event) {
        dispatch(PvPMatchEvent(PvPMatchEvent::REQUEST_MATCH_REFRESH, event.locationIds));
    });
    addViewListener(MapLocationEvent::ENTER, [this](const MapLocationEvent& event) { dispatch(event); });
    // The answer serves as a signal and hands over no data. The screen's master box reads the
    // stored match from the player itself.
    addContextListener(PvPMatchEvent::MATCH_READY, [this] { view().onPVPDataReceived(); });
    addContextListener(PvPMatchEvent::MATCH_REFRESH, [this] { view().onPVPDataReceived(); });
}

} // namespace tarrowind
