#pragma once

#include "base/Event.h"

#include <string>

namespace tarrowind {

/// Asks for a location's battle to be fought at once by the server.
struct ShowQuickCombatEvent : Event {
    static constexpr EventType<ShowQuickCombatEvent> SHOW_QUICK_COMBAT{"ShowQuickCombatEvent.SHOW_QUICK_COMBAT"};

    ShowQuickCombatEvent(EventType<ShowQuickCombatEvent> type, std::string locationId)
        : Event(type), locationId(std::move(locationId))
    {
    }

    std::string locationId;
};

} // namespace tarrowind
