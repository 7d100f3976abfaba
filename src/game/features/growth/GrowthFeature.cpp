#include "game/features/growth/GrowthFeature.h"

#include "engine/context/EventCommandMap.h"
#include "engine/context/MediatorMap.h"
#include "game/features/growth/inventory/InventoryView.h"
#include "game/features/growth/resources/ResourcePopupMediators.h"
#include "game/features/growth/resources/ResourcePurchaseCommands.h"
#include "game/shell/FeatureRegistry.h"
#include "game/shell/MenuScreens.h"

namespace tarrowind {

void registerGrowthFeature(FeatureRegistry& registry)
{
    registry.commands.map<ResourcePurchaseCommand>(ResourcePurchaseEvent::PURCHASE_RESOURCE);
    registry.commands.map<ResourceBulkPurchaseCommand>(ResourceBulkPurchaseEvent::PURCHASE_RESOURCE);
    registry.mediators.map<ResourceDetailsPopup, ResourceDetailsPopUpMediator>();
    registry.mediators.map<EnchantmentResourcesPurchasePopUp, EnchantmentResourcesPurchasePopUpMediator>();

    registry.menuScreens.rows[MenuId::INVENTORY] = [](const MenuData&) { return make<InventoryView>(); };
}

} // namespace tarrowind
