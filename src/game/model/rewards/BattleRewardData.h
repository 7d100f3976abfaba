#pragma once

#include "proto/Battle.h"

#include <span>

namespace tarrowind {

/// Rewards, grouped for showing and for giving.
class IRewardData {
public:
    using Rewards = std::vector<proto::BattleRewardTO>;

    virtual ~IRewardData() = default;

    /// At most one of each, in the order coins, xp, gems.
    virtual const Rewards& coinXpGemRewards() const = 0;
    virtual const Rewards& resourceRewards() const = 0;
    virtual const Rewards& cardRewards() const = 0;
    virtual const Rewards& tarotRewards() const = 0;
};

/// A battle's rewards. All but cards are summed up by kind and id.
class BattleRewardData final : public IRewardData {
public:
    explicit BattleRewardData(std::span<const proto::BattleRewardTO> rewards);

    const Rewards& coinXpGemRewards() const override { return _coinXpGemRewards; }
    const Rewards& resourceRewards() const override { return _resourceRewards; }
    const Rewards& cardRewards() const override { return _cardRewards; }
    const Rewards& tarotRewards() const override { return _tarotRewards; }

private:
    Rewards _coinXpGemRewards;
    Rewards _resourceRewards;
    Rewards _cardRewards;
    Rewards _tarotRewards;
};

} // namespace tarrowind
