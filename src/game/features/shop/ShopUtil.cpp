/*
 * Matches sale products with listed ones of the same kind and tier, and turns prices and package
 * lengths into what the tiles show. The discount rests on standardProductOf, which searches all
 * products of GameContent, while applySale compares with the list it is given. Nothing is kept
 * between calls.
 */
#include "game/features/shop/ShopUtil.h"

#include "base/Numbers.h"
#include "base/Unicode.h"
#include "game/core/Constants.h"
#include "game/core/Debug.h"
#include "game/model/TimeUtil.h"
#include "game/model/content/GameContent.h"
#include "game/model/content/Localization.h"
#include "game/model/shop/IShopProduct.h"
#include "game/utils/StringUtils.h"
#include "platform/Locale.h"
#include "platform/Platform.h"
#include "platform/Settings.h"

#include <cmath>
#include <limits>

namespace tarrowind {

namespace {

// Hidden products don't count, so a hidden product is never its own standard.
bool isCounterpart(const IShopProduct& candidate, const IShopProduct& product)
{
    return !candidate.hideInShop() && candidate.productType() == product.productType() &&
           candidate.tier() == product.tier();
}

} // namespace

std::shared_ptr<const IShopProduct> ShopUtil::standardProductOf(const IShopProduct& product)
{
    std::shared_ptr<const IShopProduct> first;
    int count = 0;
    for (const auto& candidate : GameContent::instance().shopProducts()) {
        // The count rises only on a match: the first is kept, and later ones merely lead to the
        // warning below.
        if (isCounterpart(*candidate, product) && count++ == 0)
            first = candidate;
    }
    if (count > 1)
        Debug::logWarning(StringUtils::format("More than one products contain the same Id {0}", first->id()));
    return first;
}

double ShopUtil::getDiscountPercentage(const IShopProduct* product)
{
    if (!product) {
        Debug::logError("ShopUtil - getDiscountPercentage: purchase IShopProduct is null!");
        return -1;
    }
    const auto standard = standardProductOf(*product);
    if (!standard)
        return std::numeric_limits<double>::quiet_NaN();
    // A standard price of 200 and a sale price of 150 give (200 - 150) / 200 * 100 = 25. A dearer
    // product gives a negative number.
    return (standard->price() - product->price()) / standard->price() * 100;
}

int ShopUtil::wholeDiscount(const IShopProduct& product)
{
    // A standard price of 0 gives no finite number, which shows as none.
    const double discount = getDiscountPercentage(&product);
    return std::isfinite(discount) ? toInt(discount) : 0;
}

ShopUtil::Products ShopUtil::applySale(const Products& listed, const proto::FlashSaleTO& sale)
{
    // Each sale item is looked up once; of two that take one place, the later wins.
    Products shown = listed;
    for (const auto& id : sale.inGameSaleItems) {
        const auto saleProduct = GameContent::instance().getInGameCurrencyProduct(id);
        if (!saleProduct)
            continue;
        // The search goes on after a match, so one sale product can replace several tiles. It
        // compares with the untouched list, not with the places already replaced.
        for (std::size_t index = 0; index < listed.size(); ++index) {
            if (saleProduct->productType() == listed[index]->productType() &&
                saleProduct->tier() == listed[index]->tier())
                shown[index] = saleProduct;
        }
    }
    return shown;
}

ShopUtil::Duration ShopUtil::durationOf(double milliseconds)
{
    const double days = milliseconds / TimeUtil::ONE_DAY;
    const double hours = milliseconds / Constants::ONE_HOUR_IN_MILLISECONDS;
    const double minutes = milliseconds / Constants::ONE_MINUTE_IN_MILLISECONDS;
    // 90 minutes are 0.0625 days and 1.5 hours, so hours are chosen. Whatever is shorter than an
    // hour stays in minutes, even below one.
    Duration duration = days >= 1    ? Duration{days, "day"}
                        : hours >= 1 ? Duration{hours, "hour"}
                                     : Duration{minutes, "min"};
    // Exactly 1 keeps the singular, and so does 0.5; 1.5 takes the plural.
    if (duration.value > 1)
        duration.unit += "s";
    return duration;
}

std::string ShopUtil::durationText(double milliseconds, bool translateUnit)
{
    const Duration duration = durationOf(milliseconds);
    const std::string value = localeNumberText(duration.value, 2, Platform::current().device().language);
    // The unit is looked up with its plural ending, so "day" and "days" are two text ids.
    const std::string unit = translateUnit ? Localization::getText(duration.unit) : duration.unit;
    return StringUtils::format("{0} {1}", value, toUpperCase(unit));
}

} // namespace tarrowind
