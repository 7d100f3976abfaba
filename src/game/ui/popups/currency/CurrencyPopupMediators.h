#pragma once

#include "engine/context/Mediator.h"
#include "game/events/BuyEnergyEvent.h"
#include "game/events/MenuEvents.h"
#include "game/ui/popups/currency/NotEnoughCurrencyPopup.h"
#include "game/ui/popups/currency/RefillStaminaPopup.h"

namespace tarrowind {

/// Passes on the wish for the shop, which cannot bubble from a popup to the menu.
class NotEnoughCurrencyPopupMediator final : public Mediator<NotEnoughCurrencyPopup> {
protected:
    void initialize() override { relay(GameMenuSceneSwitchEvent::SHOW); }
};

/// Passes on the purchase. The popup closes by itself.
class RefillStaminaPopupMediator final : public Mediator<RefillStaminaPopup> {
protected:
    void initialize() override { relay(BuyEnergyEvent::BUY); }
};

} // namespace tarrowind
