#pragma once

#include "base/Event.h"

namespace tarrowind {

/// The player's answer to the rating prompt, for the model.
struct AppRatingSelectionEvent : Event {
    static constexpr EventType<AppRatingSelectionEvent> RATE_SELECTED{"AppRatingSelectionEvent.RATE_SELECTED"};
    static constexpr EventType<AppRatingSelectionEvent> LATER_SELECTED{"AppRatingSelectionEvent.LATER_SELECTED"};
    static constexpr EventType<AppRatingSelectionEvent> DISMISSED{"AppRatingSelectionEvent.DISMISSED"};

    explicit AppRatingSelectionEvent(EventType<AppRatingSelectionEvent> type) : Event(type) {}
};

} // namespace tarrowind
