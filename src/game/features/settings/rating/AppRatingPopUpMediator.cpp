/*
 * Translates each of the popup's three answers into the context event of the matching type.
 */
#include "game/features/settings/rating/AppRatingPopUpMediator.h"

#include "game/features/settings/rating/AppRatingSelectionEvent.h"

namespace tarrowind {

void AppRatingPopUpMediator::initialize()
{
    const auto pass = [this](EventType<Event> viewEvent, EventType<AppRatingSelectionEvent> contextEvent) {
        // The context type is copied into the listener, which outlives this call; a reference to
        // the parameter would dangle.
        addViewListener(viewEvent, [this, contextEvent] { dispatch(AppRatingSelectionEvent(contextEvent)); });
    };
    pass(AppRatingPopUp::RATE_CLICKED, AppRatingSelectionEvent::RATE_SELECTED);
    pass(AppRatingPopUp::LATER_CLICKED, AppRatingSelectionEvent::LATER_SELECTED);
    pass(AppRatingPopUp::DISMISSED, AppRatingSelectionEvent::DISMISSED);
}

} // namespace tarrowind
