#pragma once

#include "base/Event.h"

namespace tarrowind {

/// Takes every notification banner off the screen.
struct RemoveAllNotificationsEvent : Event {
    static constexpr EventType<RemoveAllNotificationsEvent> TYPE{"RemoveAllNotificationsEvent.TYPE"};

    RemoveAllNotificationsEvent() : Event(TYPE) {}
};

} // namespace tarrowind
