#pragma once

#include "base/Object.h"
#include "proto/Shop.h"

#include <optional>
#include <string>

namespace tarrowind {

/// The flash sale of the server's last answer: the running one, or the next.
class FlashSaleModel final : public Object {
public:
    std::optional<proto::FlashSaleTO> latest;

    /// Whether that sale runs at this server time and sells this product.
    bool sells(const std::string& productId, double serverTime) const;
};

} // namespace tarrowind
