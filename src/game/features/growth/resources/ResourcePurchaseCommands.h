#pragma once

#include "engine/context/Command.h"
#include "game/features/growth/resources/ResourcePurchaseEvents.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace tarrowind {

/// What one resource costs in all, in 64 bits so that no amount wraps round to a price that looks affordable.
std::int64_t totalPrice(int amount, int unitPrice);

/// Buys resources for coins, reports each with a `ResourcePurchase` audit change and tells the menu. A purchase
/// that the coins do not cover, or an amount that is not positive, is logged and refused before anything changes.
class ResourcePurchaser : public Command {
protected:
    struct Line {
        std::string resourceId;
        int amount;
    };

    /// Whether it was bought.
    bool buy(const std::vector<Line>& lines, std::string_view source);
};

/// The resource details popup's purchase.
class ResourcePurchaseCommand final : public ResourcePurchaser {
public:
    void execute() override;

private:
    InjectEvent<ResourcePurchaseEvent> _event{*this};
};

/// The enchant's purchase of every missing resource at once.
class ResourceBulkPurchaseCommand final : public ResourcePurchaser {
public:
    void execute() override;

private:
    InjectEvent<ResourceBulkPurchaseEvent> _event{*this};
};

} // namespace tarrowind
