#pragma once

#include "base/Event.h"

#include <memory>
#include <string>
#include <vector>

namespace tarrowind {

class CharacterCard;

/// A draw that the call to arms asks for, and the same draw once its reply has been applied to the player.
struct CallToArmsDrawEvent : Event {
    static constexpr EventType<CallToArmsDrawEvent> DRAW{"CallToArmsDrawEvent.DRAW"};
    static constexpr EventType<CallToArmsDrawEvent> DRAWN{"CallToArmsDrawEvent.DRAWN"};

    CallToArmsDrawEvent(EventType<CallToArmsDrawEvent> type, bool useGem, bool bulkPurchase)
        : Event(type), useGem(useGem), bulkPurchase(bulkPurchase)
    {
    }

    bool useGem;
    bool bulkPurchase;
    /// For `DRAWN`: the heroes added, in the reply's order. A single draw's one is the card won.
    std::vector<std::shared_ptr<CharacterCard>> cards;
    /// For `DRAWN` of a single draw: the pictures on the two cards not picked.
    std::vector<std::string> almostWonGraphicIds;
};

} // namespace tarrowind
