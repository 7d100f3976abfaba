#pragma once

#include "base/Event.h"

#include <string>

namespace tarrowind {

/// Starts the reveal of a newly unlocked location, and tells of its end.
struct ShowNextLocationEvent : Event {
    using Type = EventType<ShowNextLocationEvent>;

    static constexpr Type SHOW_NEXT_LOCATION{"ShowNextLocationEvent.SHOW_NEXT_LOCATION"};
    static constexpr Type SHOW_NEXT_LOCATION_COMPLETE{"ShowNextLocationEvent.SHOW_NEXT_LOCATION_COMPLETE"};

    explicit ShowNextLocationEvent(Type type, std::string locationID = {}, bool bubbles = false)
        : Event(type, bubbles), locationID(std::move(locationID))
    {
    }

    std::string locationID;
};

/// Asks the world map to centre on a location.
struct CenterWorldMapOnLocationEvent : Event {
    static constexpr EventType<CenterWorldMapOnLocationEvent> TYPE{"CenterWorldMapOnLocationEvent.TYPE"};

    explicit CenterWorldMapOnLocationEvent(std::string locationId, bool bubbles = false)
        : Event(TYPE, bubbles), locationId(std::move(locationId))
    {
    }

    std::string locationId;
};

/// Asks the map's button layer to put back the buttons that were taken off it.
struct ButtonLocationMapEvent : Event {
    static constexpr EventType<ButtonLocationMapEvent> REFRESH{"ButtonLocationMapEvent.REFRESH"};

    explicit ButtonLocationMapEvent(EventType<ButtonLocationMapEvent> type) : Event(type) {}
};

} // namespace tarrowind
