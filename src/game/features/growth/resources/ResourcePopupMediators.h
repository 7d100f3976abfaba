#pragma once

#include "engine/context/Mediator.h"
#include "game/events/MapEvents.h"
#include "game/events/MenuEvents.h"
#include "game/features/growth/resources/EnchantmentResourcesPurchasePopUp.h"
#include "game/features/growth/resources/ResourceDetailsPopup.h"
#include "game/features/growth/resources/ResourcePurchaseEvents.h"

namespace tarrowind {

/// Passes the purchase and the way to the map on to the game, since neither can bubble from a popup to the menu.
class ResourceDetailsPopUpMediator final : public Mediator<ResourceDetailsPopup> {
protected:
    void initialize() override
    {
        relay(ResourcePurchaseEvent::PURCHASE_RESOURCE);
        relay(GameMenuSceneSwitchEvent::SHOW);
        relay(CenterWorldMapOnLocationEvent::TYPE);
    }
};

/// Turns the popup's purchase into the game's.
class EnchantmentResourcesPurchasePopUpMediator final : public Mediator<EnchantmentResourcesPurchasePopUp> {
protected:
    void initialize() override
    {
        addViewListener(EnchantmentResourcesPurchasePopUp::PURCHASE_RESOURCES,
                        [this](const EnchantmentResourcesPurchasePopUp::PurchaseEvent& event) {
                            dispatch(ResourceBulkPurchaseEvent(ResourceBulkPurchaseEvent::PURCHASE_RESOURCE,
                                                               event.resources, event.amounts));
                        });
    }
};

} // namespace tarrowind
