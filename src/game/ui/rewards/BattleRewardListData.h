#pragma once

#include "proto/Locations.h"

#include <span>
#include <vector>

namespace tarrowind {

class GamePlayer;

/// One row of a location's rewards.
struct BattleRewardListData {
    proto::RewardChanceDescriptionTO rewardData;
    /// Of all the descriptions that the row stands for.
    int maxAmount = 0;
};

/// The rewards that the player can still win, with repeats merged and the most coveted first.
std::vector<BattleRewardListData> rewardRowsFor(const GamePlayer& player,
                                                std::span<const proto::RewardChanceDescriptionTO> descriptions);

} // namespace tarrowind
