#pragma once

#include <string>

namespace tarrowind {

/// An amount of one enchant material: held, to be paid or to be received.
struct Resource {
    std::string resourceId;
    int amount = 0;
    /// Whether it can be bought for coins, and the price of one unit.
    bool hasCost = false;
    int costAmount = 0;
};

} // namespace tarrowind
