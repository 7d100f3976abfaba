#pragma once

#include "base/Event.h"

namespace tarrowind {

/// The player has typed the code and asked for a new start.
struct AccountResetEvent : Event {
    static constexpr EventType<AccountResetEvent> REQUEST_ACCOUNT_RESET{"AccountResetEvent.REQUEST_ACCOUNT_RESET"};

    explicit AccountResetEvent(EventType<AccountResetEvent> type) : Event(type) {}
};

} // namespace tarrowind
