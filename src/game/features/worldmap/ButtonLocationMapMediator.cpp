/*
 * Listeners are set up first, then each scheduled event gets its button. An event that already
 * runs has its end awaited at once, any other when its start is announced.
 */
#include "game/features/worldmap/ButtonLocationMapMediator.h"

#include "game/events/MapEvents.h"
#include "game/model/timed/TimedLocationModel.h"

namespace tarrowind {

void ButtonLocationMapMediator::initialize()
{
    addContextListener(ButtonLocationMapEvent::REFRESH, [this] { view().refresh(); });
    addContextListener(ShowNextLocationEvent::SHOW_NEXT_LOCATION_COMPLETE, [this] { view().onShowLocationComplete(); });
    addContextListener(TimedLocationStartedEvent::TYPE, [this](const TimedLocationStartedEvent& event) {
        awaitEnd(*event.locVO);
        view().activateTimedLocationButton(*event.locVO);
    });

    for (const auto& timedLocation : _timedLocationModel->timedLocations()) {
        view().createTimedBattleLocationButton(timedLocation);
        if (timedLocation->isRunning())
            awaitEnd(*timedLocation);
    }
}

void ButtonLocationMapMediator::awaitEnd(TimedLocationVO& timedLocation)
{
    // The captured reference holds because the signal belongs to the event itself, and the handler
    // goes after its first call.
    timedLocation.eventEndSignal.addOnce(
        *this, [this, &timedLocation] { view().expireTimedBattleLocationButton(timedLocation); });
}

} // namespace tarrowind
