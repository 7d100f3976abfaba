/*
 * Enters the collection's parts in the registry: events are mapped to commands, views to
 * mediators, and menu ids to functions that make the screens. It creates no command, mediator or
 * screen itself, so it can run before there is anything to show. The registry is borrowed from the
 * caller and changed in place.
 */
#include "game/features/collection/CollectionFeature.h"

#include "engine/context/EventCommandMap.h"
#include "engine/context/MediatorMap.h"
#include "game/features/collection/book/ArcanaMenu.h"
#include "game/features/collection/details/ArcanaDetailsPopUp.h"
#include "game/features/collection/details/ArcanaDetailsPopUpMediator.h"
#include "game/features/collection/rewards/CardCollectionRewardCommand.h"
#include "game/features/collection/rewards/CardCollectionRewards.h"
#include "game/features/collection/rewards/CardCollectionRewardsMediator.h"
#include "game/features/collection/tarot/EquipTarotCardCommand.h"
#include "game/features/collection/tarot/RefillTarotCardPopUp.h"
#include "game/features/collection/tarot/RefillTarotCardPopUpMediator.h"
#include "game/features/collection/tarot/RequestTarotRefillCommand.h"
#include "game/features/collection/tarot/SwapTarotCardMediator.h"
#include "game/features/collection/tarot/SwapTarotCardView.h"
#include "game/shell/FeatureRegistry.h"
#include "game/shell/MenuScreens.h"

namespace tarrowind {

void registerCollectionFeature(FeatureRegistry& registry)
{
    // The event type is the key here, so whoever dispatches one of these events needs no knowledge
    // of the command that answers it.
    registry.commands.map<EquipTarotCardCommand>(EquipTarotCardEvent::EQUIP_TAROT_CARD);
    registry.commands.map<RequestTarotRefillCommand>(RefillTarotEvent::REQUEST_REFILL);
    registry.commands.map<CardCollectionRewardCommand>(
        CardCollectionRewardClaimRequestEvent::REQUEST_COLLECTION_REWARD_CLAIM);

    // The view type comes first and its mediator second. ArcanaMenu gets no mediator in this
    // function.
    registry.mediators.map<SwapTarotCardView, SwapTarotCardMediator>();
    registry.mediators.map<RefillTarotCardPopUp, RefillTarotCardPopUpMediator>();
    registry.mediators.map<CardCollectionRewards, CardCollectionRewardsMediator>();
    registry.mediators.map<ArcanaDetailsPopUp, ArcanaDetailsPopUpMediator>();

    // Data given with the switch is not needed: the screen reads the profile.
    registry.menuScreens.rows[MenuId::ARCANA] = [](const MenuData&) { return make<ArcanaMenu>(); };
    // A row is a factory, not a screen: a new view is made at each call, so nothing is carried
    // over from an earlier visit. Assigning to an id that already has a row replaces it.
    registry.menuScreens.rows[MenuId::SWAP_TAROT_CARDS] = [](const MenuData&) { return make<SwapTarotCardView>(); };
}

} // namespace tarrowind
