#pragma once

#include "base/Event.h"

namespace tarrowind {

/// The context is configured and the start-up chain may run. Sent once.
struct AppInitEvent : Event {
    static constexpr EventType<AppInitEvent> INIT_COMPLETE{"AppInitEvent.INIT_COMPLETE"};

    explicit AppInitEvent(EventType<AppInitEvent> type) : Event(type) {}
};

} // namespace tarrowind
