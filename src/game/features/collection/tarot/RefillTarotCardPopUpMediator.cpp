/*
 * Forwards the popup's refill request with its tarot id, and closes the popup on any
 * TAROTS_REFILLED event without checking which card it was for.
 */
#include "game/features/collection/tarot/RefillTarotCardPopUpMediator.h"

#include "game/features/collection/tarot/TarotEvents.h"

namespace tarrowind {

void RefillTarotCardPopUpMediator::initialize()
{
    addViewListener(RefillTarotCardPopUp::REQUEST_REFILL, [this](const RefillTarotCardPopUp::RequestEvent& event) {
        dispatch(RefillTarotEvent(RefillTarotEvent::REQUEST_REFILL, event.tarotId));
    });
    addContextListener(RefillTarotEvent::TAROTS_REFILLED, [this] { view().close(); });
}

} // namespace tarrowind
