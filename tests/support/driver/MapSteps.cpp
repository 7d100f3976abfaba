/*
 * Centres the map on a button, then opens its location with one tap or two, depending on whether
 * its action buttons are active.
 */
#include "support/driver/MapSteps.h"

#include "game/events/MapEvents.h"
#include "game/features/worldmap/LocationButtonContainer.h"
#include "support/driver/Driver.h"

namespace tarrowind {

void showOnMap(Driver& game, const std::string& id)
{
    game.dispatch(CenterWorldMapOnLocationEvent(id));
}

void tapMapLocation(Driver& game, const std::string& id)
{
    showOnMap(game, id);
    const auto button = game.waitFor(id);
    const LocationButtonContainer* location = nullptr;
    for (auto* above = button->parent(); above && !location; above = above->parent())
        location = dynamic_cast<LocationButtonContainer*>(above);

    if (!location || !location->actionButtonsActive())
        game.tap(*button);
    // Asked again, since the tap above may have activated the buttons; without an enclosing
    // container, that tap is the only one.
    if (location && location->actionButtonsActive())
        game.tap("fight");
}

} // namespace tarrowind
