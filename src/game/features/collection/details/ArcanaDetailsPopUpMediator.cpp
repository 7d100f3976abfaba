/*
 * Sets up relaying for two event types: the menu scene switch and the map centring.
 */
#include "game/features/collection/details/ArcanaDetailsPopUpMediator.h"

#include "game/events/MapEvents.h"

namespace tarrowind {

void ArcanaDetailsPopUpMediator::initialize()
{
    relay(GameMenuSceneSwitchEvent::SHOW);
    relay(CenterWorldMapOnLocationEvent::TYPE);
}

} // namespace tarrowind
