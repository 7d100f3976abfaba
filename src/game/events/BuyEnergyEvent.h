#pragma once

#include "base/Event.h"

namespace tarrowind {

/// The player accepts a refill offer.
struct BuyEnergyEvent : Event {
    static constexpr EventType<BuyEnergyEvent> BUY{"RefillEnergyEvent.REFILL"};

    BuyEnergyEvent(EventType<BuyEnergyEvent> type, int amount, int cost) : Event(type), amount(amount), cost(cost) {}

    /// Stamina points.
    int amount;
    /// Gems.
    int cost;
};

} // namespace tarrowind
