#pragma once

#include "base/Event.h"

#include <string>
#include <vector>

namespace tarrowind {

/// The claim of a location's harvest, and the two outcomes of a won PvP battle.
struct PvPEvent : Event {
    static constexpr EventType<PvPEvent> CLAIM_HARVEST{"PvPEvent.CLAIM_HARVEST"};
    static constexpr EventType<PvPEvent> LAYER_PROTECTED{"PvPEvent.LAYER_PROTECTED"};
    static constexpr EventType<PvPEvent> LAYER_CONFLICT{"PvPEvent.LAYER_CONFLICT"};

    explicit PvPEvent(EventType<PvPEvent> type, bool bubbles = false, std::string locationId = {})
        : Event(type, bubbles), locationId(std::move(locationId))
    {
    }

    std::string locationId;
};

/// Asks for new or refreshed matches, and tells that they have come.
struct PvPMatchEvent : Event {
    static constexpr EventType<PvPMatchEvent> MATCH_MAKING{"PvPMatchEvent.MATCH_MAKING"};
    static constexpr EventType<PvPMatchEvent> MATCH_READY{"PvPMatchEvent.MATCH_READY"};
    static constexpr EventType<PvPMatchEvent> REQUEST_MATCH_REFRESH{"PvPMatchEvent.REQUEST_MATCH_REFRESH"};
    static constexpr EventType<PvPMatchEvent> MATCH_REFRESH{"PvPMatchEvent.MATCH_REFRESH"};

    PvPMatchEvent(EventType<PvPMatchEvent> type, std::vector<std::string> locationIds, bool bubbles = false)
        : Event(type, bubbles), locationIds(std::move(locationIds))
    {
    }

    std::vector<std::string> locationIds;
};

} // namespace tarrowind
