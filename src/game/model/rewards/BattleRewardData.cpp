/*
 * Sorts a battle's rewards into four groups, adding up the amounts of like ones.
 */
#include "game/model/rewards/BattleRewardData.h"

#include "base/Numbers.h"

#include <algorithm>

namespace tarrowind {
namespace {

/// Adds the amount to the entry that agrees in this field, or makes a new entry.
template <class Field>
void sumUp(IRewardData::Rewards& entries, const proto::BattleRewardTO& reward, Field field)
{
    // Two coin rewards of 50 and 30 become one entry of 80; its other fields stay those of the
    // first.
    const auto entry = std::ranges::find(entries, reward.*field, field);
    if (entry == entries.end())
        entries.push_back(reward);
    else
        entry->amount = wrappingSum(entry->amount, reward.amount);
}

} // namespace

BattleRewardData::BattleRewardData(std::span<const proto::BattleRewardTO> rewards)
{
    using Reward = proto::BattleRewardTO;
    using enum proto::BattleRewardTypeTO;

    for (const auto& reward : rewards) {
        // Cards are kept one by one, so two of the same card stay two entries. Types not named
        // here fall to the last branch and merge by type alone.
        if (reward.rewardType == Card)
            _cardRewards.push_back(reward);
        else if (reward.rewardType == Resource)
            sumUp(_resourceRewards, reward, &Reward::rewardId);
        else if (reward.rewardType == Tarot)
            sumUp(_tarotRewards, reward, &Reward::rewardId);
        else
            sumUp(_coinXpGemRewards, reward, &Reward::rewardType);
    }

    // The sort gives the promised order only while the enum's values rise this way.
    static_assert(Coins < Xp && Xp < Gems);
    std::ranges::sort(_coinXpGemRewards, {}, &Reward::rewardType);
}

} // namespace tarrowind
