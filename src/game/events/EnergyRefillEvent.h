#pragma once

#include "base/Event.h"

namespace tarrowind {

/// Bought stamina has arrived.
struct EnergyRefillEvent : Event {
    static constexpr EventType<EnergyRefillEvent> TYPE{"EnergyRefillEvent.TYPE"};

    EnergyRefillEvent() : Event(TYPE) {}
};

} // namespace tarrowind
