/*
 * Builds coin and gem products from their records and looks up their texts in the player's
 * language.
 */
#include "game/model/shop/ShopProduct.h"

#include "game/model/content/Localization.h"

namespace tarrowind {

std::shared_ptr<const IShopProduct> ShopProduct::createNewShopProduct(const proto::ShopProductTO& record)
{
    return std::make_shared<ShopProduct>(record);
}

std::string ShopProduct::currencyString() const
{
    switch (_record.currencyType) {
    case proto::ProductCurrencyType::ProductCurrencyType_Coins: return Localization::getText("coins");
    case proto::ProductCurrencyType::ProductCurrencyType_Gems: return Localization::getText("gems");
    // A currency other than coins or gems has no text, so a caller must be ready for an empty
    // string.
    default: return "";
    }
}

std::string ShopProduct::name() const
{
    return Localization::getText(_record.nameKey);
}

} // namespace tarrowind
