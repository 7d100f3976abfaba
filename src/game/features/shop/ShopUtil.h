#pragma once

#include "proto/Shop.h"

#include <memory>
#include <string>
#include <vector>

namespace tarrowind {

class IShopProduct;

/// The arithmetic of the shop's lists, sales and tiles.
struct ShopUtil {
    using Products = std::vector<std::shared_ptr<const IShopProduct>>;

    struct Duration {
        double value;
        /// "day", "hours", "min"...: also a text id.
        std::string unit;
    };

    /// How much cheaper a sale product is than the listed one of its kind and tier, in percent, with its fraction:
    /// -1 without a product, NaN when nothing of its kind and tier is listed. Prices count as bare numbers.
    static double getDiscountPercentage(const IShopProduct* product);
    /// The same cut toward zero, and 0 where there is no number.
    static int wholeDiscount(const IShopProduct& product);
    /// The first listed product of the same kind and tier, or null. Several are reported.
    static std::shared_ptr<const IShopProduct> standardProductOf(const IShopProduct& product);

    /// The listed products with every sale product of the same kind and tier in their place; of several, the last
    /// that the sale names.
    static Products applySale(const Products& listed, const proto::FlashSaleTO& sale);

    /// A package's length in days, hours or minutes, whichever is the largest unit that it fills.
    static Duration durationOf(double milliseconds);
    /// "1.5 DAYS": the value in the device's number format, the unit through `unitText`, upper case.
    static std::string durationText(double milliseconds, bool translateUnit);
};

} // namespace tarrowind
