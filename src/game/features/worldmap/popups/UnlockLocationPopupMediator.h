/*
 * Turns the closing of the popup into two events, in this order: the reveal is complete, then the
 * map's location buttons refresh. Closing is the only trigger, however the popup was dismissed.
 */
#pragma once

#include "engine/context/Mediator.h"
#include "game/events/MapEvents.h"
#include "game/features/worldmap/popups/UnlockLocationPopup.h"

namespace tarrowind {

/// Ends the reveal when its popup closes.
class UnlockLocationPopupMediator : public Mediator<UnlockLocationPopup> {
protected:
    void initialize() override
    {
        addViewListener(PopupBase::POP_UP_CLOSE, [this] {
            dispatch(ShowNextLocationEvent(ShowNextLocationEvent::SHOW_NEXT_LOCATION_COMPLETE));
            dispatch(ButtonLocationMapEvent(ButtonLocationMapEvent::REFRESH));
        });
    }
};

} // namespace tarrowind
