#include "support/driver/MapSteps.h"

#include "game/events/MapEvents.h"
#include "game/viewlayer/components/worldmap/LocationButtonContainer.h"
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
    const auto* location = dynamic_cast<LocationButtonContainer*>(button->parent());
    if (!location || !location->actionButtonsActive())
        game.tap(*button);
    if (location && location->actionButtonsActive())
        game.tap("fight");
}

} // namespace tarrowind
