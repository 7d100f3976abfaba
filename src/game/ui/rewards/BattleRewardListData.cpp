/*
 * Turns reward descriptions into list rows: unavailable and unlisted ones are dropped, repeats are
 * merged by adding their amounts, and the rows are then sorted by group. The group of a reward
 * decides both whether it is listed and where it stands, so it is worked out in the loop and again
 * during the sort.
 */
#include "game/ui/rewards/BattleRewardListData.h"

#include "game/model/content/GameContent.h"
#include "game/model/player/GamePlayer.h"
#include "proto/Cards.h"

#include <algorithm>

namespace tarrowind {

namespace {

// The sort compares these enumerators, so their order here is the order on screen. Unlisted
// rewards are dropped before the sort.
enum class RewardGroup { Tarot, FiveStarCard, Gems, RareResource, OtherCard, CommonResource, Unlisted };

bool isAvailable(const proto::RewardChanceDescriptionTO& reward, const PlayerToken& tokens)
{
    if (!reward.lockToken && !reward.unlockToken)
        return true;
    // One fulfilled condition is enough: a reward with both tokens is available while its lock
    // token is absent or once its unlock token is held.
    return (reward.lockToken && !tokens.hasToken(*reward.lockToken)) ||
           (reward.unlockToken && tokens.hasToken(*reward.unlockToken));
}

RewardGroup groupOf(const proto::RewardChanceDescriptionTO& reward, const PlayerProfile& profile)
{
    constexpr int TOP_RARITY = 5;

    const std::string id = reward.rewardId.value_or("");
    const GameContent& content = GameContent::instance();
    switch (reward.rewardType) {
    case proto::ChanceRewardTypeTO::TypeTarot:
        // A tarot card that is no longer locked gets no row.
        return profile.isTarotCardLocked(id) ? RewardGroup::Tarot : RewardGroup::Unlisted;
    case proto::ChanceRewardTypeTO::TypeCard:
        return content.getCard(id).maxRarity == TOP_RARITY ? RewardGroup::FiveStarCard : RewardGroup::OtherCard;
    case proto::ChanceRewardTypeTO::TypeGems: return RewardGroup::Gems;
    case proto::ChanceRewardTypeTO::TypeResource:
        return content.getResourceCost(id) ? RewardGroup::CommonResource : RewardGroup::RareResource;
    }
    return RewardGroup::Unlisted;
}

} // namespace

std::vector<BattleRewardListData> rewardRowsFor(const GamePlayer& player,
                                                std::span<const proto::RewardChanceDescriptionTO> descriptions)
{
    std::vector<BattleRewardListData> rows;
    for (const auto& reward : descriptions) {
        if (!isAvailable(reward, player.playerTokens()) || groupOf(reward, player.profile()) == RewardGroup::Unlisted)
            continue;
        // The chance text must match too, so one card at two chances keeps two rows. Gems of 50
        // and 100 with equal ids and chance texts become one row of 150.
        const auto same = std::ranges::find_if(rows, [&reward](const BattleRewardListData& row) {
            const auto& kept = row.rewardData;
            return kept.rewardType == reward.rewardType && kept.rewardId == reward.rewardId &&
                   kept.chanceTextId == reward.chanceTextId;
        });
        if (same == rows.end())
            rows.push_back({reward, reward.amount});
        else
            same->maxAmount += reward.amount;
    }
    // Being stable, the sort leaves rows of one group in the order of their descriptions.
    std::ranges::stable_sort(rows, {},
                             [&player](const auto& row) { return groupOf(row.rewardData, player.profile()); });
    return rows;
}

} // namespace tarrowind
