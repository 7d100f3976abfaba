#pragma once

#include "game/model/player/PlayerProfile.h"

namespace tarrowind {

class IRewardData;

/// Gives a battle's rewards to the player. The server has done the same, so nothing is reported.
struct RewardsUtils {
    /// Experience is only added up: the game menu takes the levels that it pays for.
    static void addRewards(const IRewardData* rewards);
    /// The coins, gems and experience among them.
    static PlayerProfile::Credit creditOf(const IRewardData& rewards);
};

} // namespace tarrowind
