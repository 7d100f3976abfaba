/*
 * Asks the map to show the next location; the wait is set up before the dispatch, so even an
 * immediate answer is not missed.
 */
#include "game/features/worldmap/ShowNextLocationAsyncTask.h"

#include "game/events/MapEvents.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/GamePlayer.h"

namespace tarrowind {

void ShowNextLocationAsyncTask::execute()
{
    waitForEvent(ShowNextLocationEvent::SHOW_NEXT_LOCATION_COMPLETE);
    dispatch(
        ShowNextLocationEvent(ShowNextLocationEvent::SHOW_NEXT_LOCATION, signedInPlayer().nextLocationId.value_or("")));
}

} // namespace tarrowind
