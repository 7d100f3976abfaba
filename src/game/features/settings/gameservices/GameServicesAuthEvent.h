#pragma once

#include "base/Event.h"

namespace tarrowind {

/// A request to link the account to the game services, and the two answers that need the settings popup.
struct GameServicesAuthEvent : Event {
    static constexpr EventType<GameServicesAuthEvent> AUTH{"GameServicesEvent.AUTH"};
    /// The game-services player is linked to this account already.
    static constexpr EventType<GameServicesAuthEvent> ALREADY_AUTH{"GameServicesEvent.ALREADY_AUTH"};
    /// No sign-in: the device has no game services, or the player did not sign in.
    static constexpr EventType<GameServicesAuthEvent> AUTH_UNSUPPORTED{"GameServicesEvent.AUTH_UNSUPPORTED"};

    explicit GameServicesAuthEvent(EventType<GameServicesAuthEvent> type, bool bubbles = false) : Event(type, bubbles)
    {
    }
};

} // namespace tarrowind
