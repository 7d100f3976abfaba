#pragma once

#include "engine/context/Mediator.h"
#include "game/features/shop/purchase/PurchasePopups.h"
#include "game/features/shop/screen/ShopContent.h"

namespace tarrowind {

/// Passes the shop's wishes on, and brings it what changes.
class ShopContentMediator final : public Mediator<ShopContent> {
protected:
    void initialize() override;
};

/// Takes the waiting popup away once the purchase is through.
class InProgressMediator final : public Mediator<InProgressPopup> {
protected:
    void initialize() override;
};

} // namespace tarrowind
