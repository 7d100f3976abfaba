#pragma once

#include "engine/context/Mediator.h"
#include "game/events/MapEvents.h"
#include "game/features/worldmap/LocationButtonActionButtons.h"

namespace tarrowind {

/// Passes on the tutorial's request to put the map's buttons back.
class LocationButtonActionButtonsMediator : public Mediator<LocationButtonActionButtons> {
protected:
    void initialize() override
    {
        view().refreshMapSignal.add(*this,
                                    [this] { dispatch(ButtonLocationMapEvent(ButtonLocationMapEvent::REFRESH)); });
    }
};

} // namespace tarrowind
