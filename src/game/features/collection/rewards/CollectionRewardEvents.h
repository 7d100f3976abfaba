/*
 * Defines the two events that frame a reward claim: the request, and the notice that the rewards
 * have been applied. Both own a copy of the collection's id, so listeners can tell claims for
 * different collections apart.
 */
#pragma once

#include "base/Event.h"

#include <string>

namespace tarrowind {

/// Asks for a completed collection's rewards.
struct CardCollectionRewardClaimRequestEvent : Event {
    static constexpr EventType<CardCollectionRewardClaimRequestEvent> REQUEST_COLLECTION_REWARD_CLAIM{
        "CardCollectionRewardClaimRequestEvent.REQUEST_COLLECTION_REWARD_CLAIM"};

    explicit CardCollectionRewardClaimRequestEvent(EventType<CardCollectionRewardClaimRequestEvent> type,
                                                   std::string collectionId)
        : Event(type), collectionId(std::move(collectionId))
    {
    }

    std::string collectionId;
};

/// A collection's rewards have been received and applied.
struct CardCollectionRewardClaimedEvent : Event {
    static constexpr EventType<CardCollectionRewardClaimedEvent> REWARD_CLAIMED{
        "CardCollectionRewardClaimedEvent.REWARD_CLAIMED"};

    explicit CardCollectionRewardClaimedEvent(EventType<CardCollectionRewardClaimedEvent> type,
                                              std::string collectionId)
        : Event(type), collectionId(std::move(collectionId))
    {
    }

    // CardCollectionRewardsMediator does not read this id: its panel checks its own state again on
    // any claim.
    std::string collectionId;
};

} // namespace tarrowind
