/*
 * Claims a collection's reward and books it on the local profile once the reply arrives. The
 * player is taken when the command starts and kept, so the reply is applied to that same player.
 * Rewards come from the game's content, while the reply supplies the ids for new cards.
 */
#include "game/features/collection/rewards/CardCollectionRewardCommand.h"

#include "game/core/Constants.h"
#include "game/core/Debug.h"
#include "game/events/MenuEvents.h"
#include "game/features/collection/rewards/CardCollectionRewardRequestCommand.h"
#include "game/features/collection/rewards/PendingCollectionClaims.h"
#include "game/model/cards/CharacterCard.h"
#include "game/model/content/GameContent.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/GamePlayer.h"
#include "game/rpc/RequestManager.h"
#include "proto/Operations.h"
#include "proto/Rewards.h"

#include <algorithm>

namespace tarrowind {

void CardCollectionRewardCommand::execute()
{
    _player = shared(signedInPlayer());
    _requestedId = _event->collectionId;
    // Marked before the request goes out, so the claim counts as pending for as long as it is
    // under way.
    PendingCollectionClaims::add(_requestedId);
    const auto request = make<CardCollectionRewardRequestCommand>(_requestedId);
    request->onSuccess = {*this, &CardCollectionRewardCommand::onClaimed};
    RequestManager::instance().sendRequest(request);
}

void CardCollectionRewardCommand::onClaimed(const proto::BaseResp& reply)
{
    const auto& claimed = *reply.respCardCollectionRewardCollected;
    // Uses the id that was added in execute, so the mark removed is the one that was set.
    PendingCollectionClaims::remove(_requestedId);
    _player->setCollectionRewardClaimed(claimed.collectionId);
    _generatedIds.assign(claimed.generatedIds.begin(), claimed.generatedIds.end());
    _cardCursor = 0;

    const auto& collections = GameContent::instance().collectionBookCollections();
    const auto collection = std::ranges::find(collections, claimed.collectionId, &proto::CardCollectionTO::id);
    // A collection the content doesn't know gives no rewards and no events, yet the command still
    // completes.
    if (collection != collections.end()) {
        for (const auto& reward : collection->cardCollectionRewards)
            applyReward(reward);
        // Sent after the rewards, so listeners find the profile already topped up.
        dispatch(CardCollectionRewardClaimedEvent(CardCollectionRewardClaimedEvent::REWARD_CLAIMED, collection->id));
        dispatch(GameMenuEvent(GameMenuEvent::REFRESH));
    }
    dispatchCompleteSignal();
}

void CardCollectionRewardCommand::applyReward(const proto::CardCollectionRewardTO& reward)
{
    using enum proto::CardCollectionRewardsType;
    constexpr auto SOURCE = Constants::SOURCE_ARCANA_COLLECTION_REWARD;
    auto& profile = _player->profile();
    switch (reward.type) {
    case CardCollection_Gems: profile.topupGems(reward.amount, SOURCE); break;
    case CardCollection_Coins: profile.topupCoins(reward.amount, SOURCE); break;
    case CardCollection_Card:
        // Without ids this reward is logged and skipped, while the others still apply. With ids a,
        // b, c and card rewards of 2 and 1, the first takes a and b, the second c; if the ids run
        // out, the loop stops early.
        if (_generatedIds.empty()) {
            Debug::logError("CardCollectionRewardCommand There are no generated ID's but there was a character as a "
                            "reward!");
            break;
        }
        // The ids come in the order of the rewards, so all card rewards share one cursor.
        for (int copy = 0; copy < reward.amount && _cardCursor < _generatedIds.size(); ++copy)
            profile.addCharacter(
                CharacterCard::cardFromDailyReward(reward.rewardId.value_or(""), _generatedIds[_cardCursor++]), SOURCE);
        break;
    case CardCollection_Tarot: profile.unlockTarotCard(reward.rewardId.value_or("")); break;
    case CardCollection_Resource: profile.topupResource(reward.amount, reward.rewardId.value_or("")); break;
    }
}

} // namespace tarrowind
