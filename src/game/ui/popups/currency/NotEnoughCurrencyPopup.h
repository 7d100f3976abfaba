#pragma once

#include "game/ui/popups/currency/CurrencyPopup.h"
#include "proto/Currency.h"

namespace tarrowind {

/// Tells the player that a price in coins or gems is out of reach. For gems it leads to the shop.
class NotEnoughCurrencyPopup final : public CurrencyPopup {
public:
    static constexpr EventType<Event> SHOP_BUTTON_CLICKED{"NotEnoughCurrencyPopup.SHOP_BUTTON_CLICKED"};

    explicit NotEnoughCurrencyPopup(proto::Currency currency);

protected:
    void onInitialize() override;

private:
    /// The gems stand below the centre, under the line that says where they are won.
    static constexpr double PICTURE_OFFSET = 40;
    static std::string nameOf(proto::Currency currency);
    void addGemsContent();
    void addCoinsContent();
    void goToShop();

    proto::Currency _currency;
};

} // namespace tarrowind
