/*
 * Turns the panel's claim into a context event with the same collection id. The way back carries
 * no id: each applied claim reaches the view, which checks its own collection.
 */
#include "game/features/collection/rewards/CardCollectionRewardsMediator.h"

#include "game/features/collection/rewards/CollectionRewardEvents.h"

namespace tarrowind {

void CardCollectionRewardsMediator::initialize()
{
    addViewListener(
        CardCollectionRewards::REQUEST_REWARD_CLAIM, [this](const CardCollectionRewards::ClaimEvent& event) {
            dispatch(CardCollectionRewardClaimRequestEvent(
                CardCollectionRewardClaimRequestEvent::REQUEST_COLLECTION_REWARD_CLAIM, event.collectionId));
        });
    addContextListener(CardCollectionRewardClaimedEvent::REWARD_CLAIMED, [this] { view().onRewardsClaimed(); });
}

} // namespace tarrowind
