#pragma once

#include "base/Event.h"

#include <optional>
#include <string>

namespace tarrowind {

/// Asks for a tarot card to be equipped, or with no id for the equipped one to be put away.
struct EquipTarotCardEvent : Event {
    static constexpr EventType<EquipTarotCardEvent> EQUIP_TAROT_CARD{"EquipTarotCardEvent.EQUIP_TAROT_CARD"};

    EquipTarotCardEvent(EventType<EquipTarotCardEvent> type, std::optional<std::string> tarotCardID,
                        bool bubbles = false)
        : Event(type, bubbles), tarotCardID(std::move(tarotCardID))
    {
    }

    std::optional<std::string> tarotCardID;
};

/// Asks for a tarot card's missing uses to be bought back, and tells that they have been.
struct RefillTarotEvent : Event {
    using Type = EventType<RefillTarotEvent>;

    static constexpr Type REQUEST_REFILL{"RefillTarotEvent.REQUEST_REFILL"};
    static constexpr Type TAROTS_REFILLED{"RefillTarotEvent.TAROTS_REFILLED"};

    explicit RefillTarotEvent(Type type, std::string tarotId = {}) : Event(type), tarotId(std::move(tarotId)) {}

    std::string tarotId;
};

} // namespace tarrowind
