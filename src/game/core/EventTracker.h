#pragma once

#include "platform/kits/AnalyticsKits.h"

#include <string_view>

namespace tarrowind {

/// The way out for usage events and error reports. Every layer reports, so the declaration is down here; the
/// definition, which names the player and sends through the analytics services, is `services/EventTracker.cpp`.
struct EventTracker {
    /// `logEvent(Constants::EVENT_LEVEL_UP, {{"newLevel", 3}, {"oldLevel", 2}})`
    static void logEvent(std::string_view name, const EventParameters& parameters = {});

    /// For `Debug` alone.
    static void logError(std::string_view message, std::string_view history, std::string_view channel,
                         std::string_view errorId);
};

} // namespace tarrowind
