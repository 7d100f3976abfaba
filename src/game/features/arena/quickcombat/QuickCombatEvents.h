#pragma once

#include "base/Event.h"
#include "proto/Currency.h"

#include <string>

namespace tarrowind {

/// The player has paid; the server is to fight the battle.
struct QuickCombatRequestEvent : Event {
    static constexpr EventType<QuickCombatRequestEvent> QUICK_COMBAT_REQUESTED{
        "QuickCombatEvent.QUICK_COMBAT_REQUESTED"};

    QuickCombatRequestEvent(EventType<QuickCombatRequestEvent> type, std::string locationId, unsigned currency)
        : Event(type), locationId(std::move(locationId)), currency(currency)
    {
    }

    std::string locationId;
    /// A `proto::Currency` value.
    unsigned currency;
};

/// The server's verdict has been stored in `QuickCombatModel`.
struct QuickCombatResponseEvent : Event {
    static constexpr EventType<QuickCombatResponseEvent> QUICK_COMBAT_SUCCESS{
        "QuickCombatResponseEvent.QUICK_COMBAT_SUCCESS"};

    QuickCombatResponseEvent(EventType<QuickCombatResponseEvent> type, bool battleWon)
        : Event(type), battleWon(battleWon)
    {
    }

    bool battleWon;
};

/// The player's choice of price on the quick-combat popup.
struct QuickCombatCurrencyEvent : Event {
    QuickCombatCurrencyEvent(EventType<QuickCombatCurrencyEvent> type, unsigned currency)
        : Event(type), currency(currency)
    {
    }

    /// A `proto::Currency` value.
    unsigned currency;
};

} // namespace tarrowind
