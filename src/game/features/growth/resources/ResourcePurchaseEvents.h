#pragma once

#include "base/Event.h"
#include "game/model/cards/Resource.h"

#include <string>
#include <vector>

namespace tarrowind {

/// Buys some units of one resource for coins.
struct ResourcePurchaseEvent : Event {
    static constexpr EventType<ResourcePurchaseEvent> PURCHASE_RESOURCE{"ResourcePurchaseEvent.PURCHASE_RESOURCE"};

    ResourcePurchaseEvent(EventType<ResourcePurchaseEvent> type, std::string resourceID, int amount)
        : Event(type), resourceID(std::move(resourceID)), amount(amount)
    {
    }

    std::string resourceID;
    int amount;
};

/// Buys what an enchant lacks: each resource in the amount at the same place.
struct ResourceBulkPurchaseEvent : Event {
    static constexpr EventType<ResourceBulkPurchaseEvent> PURCHASE_RESOURCE{
        "ResourceBulkPurchaseEvent.PURCHASE_RESOURCE"};

    ResourceBulkPurchaseEvent(EventType<ResourceBulkPurchaseEvent> type, std::vector<Resource> resources,
                              std::vector<int> amounts)
        : Event(type), resources(std::move(resources)), resourceAmounts(std::move(amounts))
    {
    }

    const std::vector<Resource> resources;
    const std::vector<int> resourceAmounts;
};

} // namespace tarrowind
