#pragma once

#include "base/Event.h"

namespace tarrowind {

/// Asks for the news page, whenever the player wants it.
struct NewsEvent : Event {
    static constexpr EventType<NewsEvent> SHOW{"NewsEvent.SHOW"};

    explicit NewsEvent(EventType<NewsEvent> type = SHOW) : Event(type) {}
};

} // namespace tarrowind
