#pragma once

namespace tarrowind {

class IRewardData;

/// Gives a battle's rewards to the player. The server has done the same, so nothing is reported.
struct RewardsUtils {
    /// Experience is only added up: the game menu takes the levels that it pays for.
    static void addRewards(const IRewardData* rewards);
};

} // namespace tarrowind
