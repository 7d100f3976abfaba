#pragma once

namespace tarrowind {

/// Whether a day of the calendar can be claimed: one a UTC day, in order, the count starting again each UTC month.
struct DailyRewardRules {
    struct Availability {
        bool available = false;
        /// A new month: the claimed count goes back to 0.
        bool resetCount = false;
    };

    /// Times are milliseconds since 1970, UTC, on the server's clock.
    static Availability check(double now, double lastClaimTime, int claimedCount, int dayCount);
};

} // namespace tarrowind
