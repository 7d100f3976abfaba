#pragma once

#include "base/Event.h"

#include <string>

namespace tarrowind {

/// A name that the player has confirmed in the name popup.
struct ChangeProfileNameEvent : Event {
    static constexpr EventType<ChangeProfileNameEvent> UPDATE{"ChangeProfileNameEvent.UPDATE"};

    ChangeProfileNameEvent(EventType<ChangeProfileNameEvent> type, std::string name, bool bubbles = false)
        : Event(type, bubbles), name(std::move(name))
    {
    }

    std::string name;
};

} // namespace tarrowind
