#pragma once

#include "game/viewlayer/components/popup/UnbuiltPopups.h"
#include "proto/Currency.h"

namespace tarrowind {

/// Tells the player that a price in coins or gems is out of reach.
struct NotEnoughCurrencyPopup : UnbuiltPopup {
    explicit NotEnoughCurrencyPopup(proto::Currency currency)
        : UnbuiltPopup(currency == proto::Currency::CurrencyGems ? "gems" : "coins")
    {
    }
};

} // namespace tarrowind
