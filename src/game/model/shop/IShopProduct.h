#pragma once

#include "proto/Shop.h"

#include <span>

namespace tarrowind {

/// A product as the shop, the flash sales and the timed packages show it.
class IShopProduct {
public:
    virtual ~IShopProduct() = default;

    virtual const proto::Text& id() const = 0;
    virtual int purchaseType() const = 0;
    virtual proto::ProductType productType() const = 0;
    /// Milliseconds of a timed package, coins of a coin pack, cards of a card pack.
    virtual double itemAmount() const = 0;
    virtual std::span<const proto::Text> cardIds() const = 0;

    virtual double price() const = 0;
    virtual proto::ProductCurrencyType priceCurrencyType() const = 0;
    virtual std::string currencyString() const = 0;

    virtual std::string name() const = 0;
    virtual const proto::Text& tier() const = 0;
    virtual const proto::Text& iconName() const = 0;
    /// The text id of the product's label in the shop.
    virtual const std::optional<proto::Text>& typeKey() const = 0;
    bool hasTypeKey() const { return typeKey().has_value(); }
    /// True for the sale versions, which only a flash sale offers.
    virtual bool hideInShop() const = 0;
};

} // namespace tarrowind
