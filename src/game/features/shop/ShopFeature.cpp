#include "game/features/shop/ShopFeature.h"

#include "engine/context/EventCommandMap.h"
#include "game/events/BuyEnergyEvent.h"
#include "game/features/shop/ActiveTimedProductPackagesContainer.h"
#include "game/features/shop/BuyEnergyController.h"
#include "game/shell/FeatureRegistry.h"
#include "game/shell/MenuMap.h"

namespace tarrowind {

void registerShopFeature(FeatureRegistry& registry)
{
    registry.commands.map<BuyEnergyController>(BuyEnergyEvent::BUY);
    registry.menuScene.hud.push_back({.make = [] { return make<ActiveTimedProductPackagesContainer>(); },
                                      .layout = AnchorLayoutData{.top = 140, .left = 15}});
}

} // namespace tarrowind
