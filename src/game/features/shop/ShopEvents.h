#pragma once

#include "base/Event.h"
#include "proto/Shop.h"

#include <memory>
#include <optional>

namespace tarrowind {

class IShopProduct;

/// A product is to be bought; or one has been, and the player holds it.
struct InAppPurchaseEvent : Event {
    static constexpr EventType<InAppPurchaseEvent> PURCHASE{"InAppPurchaseEvent.PURCHASE"};
    static constexpr EventType<InAppPurchaseEvent> SUCCESS{"InAppPurchaseEvent.SUCCESS"};

    explicit InAppPurchaseEvent(EventType<InAppPurchaseEvent> type,
                                std::shared_ptr<const IShopProduct> purchase = nullptr)
        : Event(type), purchase(std::move(purchase))
    {
    }

    /// Null for `SUCCESS`.
    std::shared_ptr<const IShopProduct> purchase;
};

/// A tile of the shop was chosen. Inside the shop's views only.
struct ShopProductEvent : Event {
    ShopProductEvent(EventName type, std::shared_ptr<const IShopProduct> product)
        : Event(type), product(std::move(product))
    {
    }

    std::shared_ptr<const IShopProduct> product;
};

/// Asks the server for the flash sale that runs, or else the next.
struct FlashSaleRequestEvent : Event {
    static constexpr EventType<FlashSaleRequestEvent> REQUEST_CURRENT_FLASH_SALE{
        "FlashSaleRequestEvent.REQUEST_CURRENT_FLASH_SALE"};

    FlashSaleRequestEvent() : Event(REQUEST_CURRENT_FLASH_SALE) {}
};

/// The server's answer: a sale, or none.
struct CurrentFlashSaleDataReceivedEvent : Event {
    static constexpr EventType<CurrentFlashSaleDataReceivedEvent> RECEIVED_CURRENT_FLASH_SALE{
        "CurrentFlashSaleDataReceivedEvent.RECEIVED_CURRENT_FLASH_SALE"};

    explicit CurrentFlashSaleDataReceivedEvent(std::optional<proto::FlashSaleTO> data)
        : Event(RECEIVED_CURRENT_FLASH_SALE), data(std::move(data))
    {
    }

    std::optional<proto::FlashSaleTO> data;
};

} // namespace tarrowind
