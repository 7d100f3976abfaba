#pragma once

#include "game/model/player/Stamina.h"
#include "game/ui/popups/currency/CurrencyPopup.h"
#include "platform/Timers.h"

namespace tarrowind {

class RefillButton;

/// Offers to fill the stamina for gems, at a price that falls as the stamina grows back. It dispatches
/// `BuyEnergyEvent` on itself.
class RefillStaminaPopup final : public CurrencyPopup {
public:
    /// `onCancel` runs when the popup has been closed without a purchase.
    explicit RefillStaminaPopup(Callback<> onCancel = {});

protected:
    void onInitialize() override;

private:
    void addStaminaBar();
    RefillOffer updateOffer();
    void onTick();
    void buy();

    std::shared_ptr<Label> _message;
    std::shared_ptr<RefillButton> _refillButton;
    Timer _timer{1000};
};

} // namespace tarrowind
