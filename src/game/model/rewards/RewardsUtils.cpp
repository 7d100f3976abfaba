/*
 * Pays a battle's rewards into the signed-in player's profile, or sums part of them without
 * touching any profile. Both functions walk the same mixed list of coins, gems and experience and
 * pass over a row of any other type. Cards, tarot cards and resources come from lists of their
 * own, which only addRewards reads.
 */
#include "game/model/rewards/RewardsUtils.h"

#include "base/Numbers.h"
#include "game/core/Constants.h"
#include "game/core/Debug.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/GamePlayer.h"
#include "game/model/rewards/BattleRewardData.h"

namespace tarrowind {

void RewardsUtils::addRewards(const IRewardData* rewards)
{
    // Both checks come before the first change, so a call that is turned away leaves the profile
    // as it was.
    if (!AccountManager::instance().player()) {
        Debug::logError("Rewards Utils - addRewards: Player profile does not exist!");
        return;
    }
    if (!rewards) {
        Debug::logError("Rewards Utils - rewards are null! " + Debug::callStackText());
        return;
    }

    PlayerProfile& profile = signedInProfile();
    for (const auto& reward : rewards->coinXpGemRewards()) {
        if (reward.rewardType == proto::BattleRewardTypeTO::Coins)
            profile.topupCoins(reward.amount, Constants::SOURCE_BATTLE_REWARD);
        else if (reward.rewardType == proto::BattleRewardTypeTO::Gems)
            profile.topupGems(reward.amount, Constants::SOURCE_BATTLE_REWARD);
        else if (reward.rewardType == proto::BattleRewardTypeTO::Xp)
            profile.setXp(profile.xp() + reward.amount);
    }
    for (const auto& reward : rewards->cardRewards())
        profile.addCharacterFromReward(reward);
    // A tarot card or resource without an id is still passed on, under an empty id.
    for (const auto& reward : rewards->tarotRewards())
        profile.unlockTarotCard(reward.rewardId.value_or(""));
    for (const auto& reward : rewards->resourceRewards())
        profile.topupResource(reward.amount, reward.rewardId.value_or(""));
}

PlayerProfile::Credit RewardsUtils::creditOf(const IRewardData& rewards)
{
    PlayerProfile::Credit credit;
    // Rows of one type add up: coin rows of 30 and 20 raise the coins by 50.
    for (const auto& reward : rewards.coinXpGemRewards()) {
        if (reward.rewardType == proto::BattleRewardTypeTO::Coins)
            credit.coins = wrappingSum(credit.coins, reward.amount);
        else if (reward.rewardType == proto::BattleRewardTypeTO::Gems)
            credit.gems = wrappingSum(credit.gems, reward.amount);
        else if (reward.rewardType == proto::BattleRewardTypeTO::Xp)
            credit.xp = wrappingSum(credit.xp, reward.amount);
    }
    return credit;
}

} // namespace tarrowind
