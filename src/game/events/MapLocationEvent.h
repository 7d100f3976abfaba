#pragma once

#include "base/Event.h"
#include "proto/Currency.h"

#include <string>

namespace tarrowind {

/// Enters a location's battle. Whoever sends it has checked that the player can pay.
struct MapLocationEvent : Event {
    static constexpr EventType<MapLocationEvent> ENTER{"MapLocationEvent.ENTER"};

    MapLocationEvent(std::string locationId, proto::Currency currency)
        : Event(ENTER), locationId(std::move(locationId)), currency(currency)
    {
    }

    std::string locationId;
    proto::Currency currency;
};

} // namespace tarrowind
