#include "game/features/collection/CollectionFeature.h"

#include "engine/context/EventCommandMap.h"
#include "engine/context/MediatorMap.h"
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
    registry.commands.map<EquipTarotCardCommand>(EquipTarotCardEvent::EQUIP_TAROT_CARD);
    registry.commands.map<RequestTarotRefillCommand>(RefillTarotEvent::REQUEST_REFILL);

    registry.mediators.map<SwapTarotCardView, SwapTarotCardMediator>();
    registry.mediators.map<RefillTarotCardPopUp, RefillTarotCardPopUpMediator>();

    // Data given with the switch is not needed: the screen reads the profile.
    registry.menuScreens.rows[MenuId::SWAP_TAROT_CARDS] = [](const MenuData&) { return make<SwapTarotCardView>(); };
}

} // namespace tarrowind
