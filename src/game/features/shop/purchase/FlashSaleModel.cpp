/*
 * Answers from the stored sale alone: without one the first test fails and the dates and items
 * aren't read, and outside its dates the items aren't searched.
 */
#include "game/features/shop/purchase/FlashSaleModel.h"

#include "game/model/TimeUtil.h"

#include <algorithm>

namespace tarrowind {

bool FlashSaleModel::sells(const std::string& productId, double serverTime) const
{
    return latest &&
           TimeUtil::isInDateRangeTimeStamp(serverTime, static_cast<double>(latest->startDateTime),
                                            static_cast<double>(latest->endDateTime)) &&
           std::ranges::find(latest->inGameSaleItems, productId) != latest->inGameSaleItems.end();
}

} // namespace tarrowind
