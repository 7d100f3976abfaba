#pragma once

#include "base/Event.h"

namespace tarrowind {

/// Switches the registration for push notifications on or off. No screen asks for it yet.
struct PushNotificationEvent : Event {
    static constexpr EventType<PushNotificationEvent> TOGGLE{"PushNotificationEvent.TOGGLE"};

    PushNotificationEvent(EventType<PushNotificationEvent> type, bool on, bool bubbles = false)
        : Event(type, bubbles), on(on)
    {
    }

    const bool on;
};

} // namespace tarrowind
