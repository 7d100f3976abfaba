/*
 * Registers the growth screens and popups with the shared registry. Purchase and evolve events are
 * mapped to commands, views to mediators, and three menu ids to factories that build their
 * screens. Nothing is built here; a factory makes a new screen at each call.
 */
#include "game/features/growth/GrowthFeature.h"

#include "engine/context/EventCommandMap.h"
#include "engine/context/MediatorMap.h"
#include "game/features/growth/enchant/EnchantContentView.h"
#include "game/features/growth/evolve/CharacterEvolveCommands.h"
#include "game/features/growth/evolve/EvolveMediators.h"
#include "game/features/growth/inventory/InventoryView.h"
#include "game/features/growth/resources/ResourcePopupMediators.h"
#include "game/features/growth/resources/ResourcePurchaseCommands.h"
#include "game/shell/FeatureRegistry.h"
#include "game/shell/MenuScreens.h"

namespace tarrowind {

void registerGrowthFeature(FeatureRegistry& registry)
{
    // Both constants are called `PURCHASE_RESOURCE` but belong to different event types, so single
    // and bulk purchases reach different commands.
    registry.commands.map<ResourcePurchaseCommand>(ResourcePurchaseEvent::PURCHASE_RESOURCE);
    registry.commands.map<ResourceBulkPurchaseCommand>(ResourceBulkPurchaseEvent::PURCHASE_RESOURCE);
    registry.mediators.map<ResourceDetailsPopup, ResourceDetailsPopUpMediator>();
    registry.mediators.map<EnchantmentResourcesPurchasePopUp, EnchantmentResourcesPurchasePopUpMediator>();

    registry.commands.map<CharacterEvolveCommand>(EvolveCharacterRequestEvent::EVOLVE_CHARACTER_REQUEST);
    registry.mediators.map<SelectEvolveCardsView, SelectEvolveCardsViewMediator>();
    registry.mediators.map<EvoMaterialDetailsPopUp, EvoMaterialDetailsPopUpMediator>();

    registry.menuScreens.rows[MenuId::INVENTORY] = [](const MenuData&) { return make<InventoryView>(); };
    // The second argument decides how the screen opens: with a graphic id from before an evolution
    // it starts with the success popup.
    registry.menuScreens.rows[MenuId::ENCHANT] = [](const MenuData& data) {
        return make<EnchantContentView>(data.card, data.graphicIdBeforeEvolution);
    };
    registry.menuScreens.rows[MenuId::SELECT_EVOLVE_CARDS] = [](const MenuData& data) {
        auto screen = make<SelectEvolveCardsView>();
        // This screen takes its card through `setData` and not its constructor, so the factory
        // sets it before handing the screen over.
        screen->setData(data.card);
        return screen;
    };
}

} // namespace tarrowind
