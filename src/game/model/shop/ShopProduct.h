/*
 * Wraps one product record behind the shop's common interface, so that callers need not know which
 * kind of product they hold. Nearly every answer is read straight from the record, and nothing
 * changes it after construction.
 */
#pragma once

#include "game/model/shop/IShopProduct.h"

#include <memory>

namespace tarrowind {

/// A product that is paid for with coins or gems.
class ShopProduct final : public IShopProduct {
public:
    // The same for every product of this class, whichever of the two currencies it costs.
    static constexpr int IN_GAME_CURRENCY_PURCHASE = 1;
    static constexpr char GOLD[] = "gold";
    static constexpr char SILVER[] = "silver";
    static constexpr char BRONZE[] = "bronze";

    explicit ShopProduct(proto::ShopProductTO record) : _record(std::move(record)) {}
    static std::shared_ptr<const IShopProduct> createNewShopProduct(const proto::ShopProductTO& record);

    const proto::Text& id() const override { return _record.id; }
    int purchaseType() const override { return IN_GAME_CURRENCY_PURCHASE; }
    proto::ProductType productType() const override { return _record.productType; }
    double itemAmount() const override { return static_cast<double>(_record.amount); }
    std::span<const proto::Text> cardIds() const override { return _record.cardIds; }
    double price() const override { return _record.price; }
    proto::ProductCurrencyType priceCurrencyType() const override { return _record.currencyType; }
    std::string currencyString() const override;
    std::string name() const override;
    const proto::Text& tier() const override { return _record.tier; }
    const proto::Text& iconName() const override { return _record.iconName; }
    const std::optional<proto::Text>& typeKey() const override { return _record.typeKey; }
    bool hideInShop() const override { return _record.hideInShop; }

private:
    // The product's own copy. The references and the card id span handed out above point into it,
    // so they must not outlive the product.
    proto::ShopProductTO _record;
};

} // namespace tarrowind
