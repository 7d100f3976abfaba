#pragma once

namespace tarrowind {

class PlayerProfile;

/// Whether a day of the calendar can be claimed: one a UTC day, in order, the count starting again each UTC month.
struct DailyRewardRules {
    struct Availability {
        bool available = false;
        /// The days claimed in the month of now: the position of the day to claim next.
        int claimed = 0;
    };

    /// Times are milliseconds since 1970, UTC, on the server's clock. The stored count is that of the last claim's
    /// month: it is worked out here each time rather than reset, so a clock that goes back into that month finds it.
    static Availability check(double now, double lastClaimTime, int storedCount, int dayCount);
    /// The time that the calendar shows: the server's, or the last claim's while the clock stands behind it, as the
    /// count is then that claim's month's, and no day opens before the day after it.
    static double calendarTime(double now, double lastClaimTime);
    /// The days the signed-in player has claimed this month, by the server's clock.
    static int claimedThisMonth(const PlayerProfile& profile);
    /// Whether the player's next day can be claimed now, by the server's clock as the last reply told it.
    static bool isDue(const PlayerProfile& profile);
};

} // namespace tarrowind
