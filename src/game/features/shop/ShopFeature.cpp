/*
 * Wires the shop into the application's registry: events to the controllers that carry them out,
 * views to their mediators, the shop's menu screen and an element of the HUD. It also gives the
 * battle store popup a factory for its content. The views are built only when their factories are
 * called.
 */
#include "game/features/shop/ShopFeature.h"

#include "engine/context/EventCommandMap.h"
#include "engine/context/Injector.h"
#include "engine/context/MediatorMap.h"
#include "game/events/BuyEnergyEvent.h"
#include "game/features/shop/BuyEnergyController.h"
#include "game/features/shop/purchase/FlashSaleModel.h"
#include "game/features/shop/purchase/InAppPurchaseController.h"
#include "game/features/shop/purchase/RequestCurrentFlashSaleCommand.h"
#include "game/features/shop/screen/ShopMediators.h"
#include "game/features/shop/timed/ActiveTimedProductPackagesContainer.h"
#include "game/shell/FeatureRegistry.h"
#include "game/shell/MenuMap.h"
#include "game/shell/MenuScreens.h"
#include "game/ui/popups/currency/BattleStorePopup.h"

namespace tarrowind {

void registerShopFeature(FeatureRegistry& registry)
{
    // A singleton, so that whoever stores the server's last sale and the purchase flow that checks
    // it work on the same object.
    registry.injector.mapSingleton<FlashSaleModel>();
    registry.commands.map<BuyEnergyController>(BuyEnergyEvent::BUY);
    registry.commands.map<InAppPurchaseController>(InAppPurchaseEvent::PURCHASE);
    registry.commands.map<RequestCurrentFlashSaleCommand>(FlashSaleRequestEvent::REQUEST_CURRENT_FLASH_SALE);

    registry.mediators.map<ShopContent, ShopContentMediator>();
    registry.mediators.map<InProgressPopup, InProgressMediator>();
    registry.mediators.map<ActiveTimedProductPackagesContainer, ActiveTimedProductPackagesContainerMediator>();

    registry.menuScreens.rows[MenuId::SHOP] = [](const MenuData&) { return make<ShopContent>(); };
    registry.menuScene.hud.push_back({.make = [] { return make<ActiveTimedProductPackagesContainer>(); },
                                      .layout = AnchorLayoutData{.top = 140, .left = 15}});

    BattleStorePopup::contentFactory() = [](Callback<> close) {
        auto content = make<BattleShopContent>();
        // The handler holds the shop by reference: a shared pointer to it, kept in the shop's own
        // signal, would keep the shop alive.
        content->onClose.add(*content, [&shop = *content, close] {
            // Later taps on its close button do nothing.
            shop.onClose.removeAll();
            close();
        });
        return content;
    };
}

} // namespace tarrowind
