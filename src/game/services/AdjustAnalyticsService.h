#pragma once

#include <string>

namespace tarrowind {

/// Tells the attribution service of a new player's milestones, on devices that have its kit.
struct AdjustAnalyticsService {
    static void init();
    static void trackEvent(const std::string& token);
};

} // namespace tarrowind
