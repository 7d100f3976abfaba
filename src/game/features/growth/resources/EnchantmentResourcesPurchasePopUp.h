/*
 * Declares a pop-up that takes the full costs of an enchant, works out the shortfall itself and
 * reports the chosen purchase through an event. Callers listen for PURCHASE_RESOURCES, which
 * carries what to buy and how much of each.
 */
#pragma once

#include "game/model/cards/Resource.h"
#include "game/ui/popups/PopupBase.h"

#include <cstdint>
#include <vector>

namespace tarrowind {

class CurrencyDisplay;

/// Shows what an enchant lacks and buys, in one tap, the missing amount of every resource that has a coin price.
class EnchantmentResourcesPurchasePopUp : public PopupBase {
public:
    struct PurchaseEvent : Event {
        // Takes both lists by value and moves them in, so the event owns its data independently of
        // the pop-up. Entry i of amounts belongs to entry i of resources.
        PurchaseEvent(EventType<PurchaseEvent> type, std::vector<Resource> resources, std::vector<int> amounts)
            : Event(type), resources(std::move(resources)), amounts(std::move(amounts))
        {
        }

        std::vector<Resource> resources;
        std::vector<int> amounts;
    };

    static constexpr EventType<PurchaseEvent> PURCHASE_RESOURCES{
        "EnchantmentResourcesPurchasePopUp.PURCHASE_RESOURCES"};

    explicit EnchantmentResourcesPurchasePopUp(std::vector<Resource> costs);

    // Stays 0 until the pop-up has been added to the stage, where the shortfall is priced.
    std::int64_t total() const { return _total; }

protected:
    void onInitialize() override;
    void onAddedToStage() override;

private:
    static constexpr Size BOX_SIZE{575, 400};
    static constexpr double TILE_SIZE = 100;

    std::shared_ptr<DisplayObject> createTile(const Resource& cost);
    void purchase();

    std::vector<Resource> _costs;
    std::vector<Resource> _resourcesToBuy;
    std::vector<int> _amountsToBuy;
    std::int64_t _total = 0;
    // Starts true and turns false at the first resource that can be bought, so an empty purchase
    // list leaves it true.
    bool _rareOnly = true;
    bool _isListed = false;

    std::shared_ptr<LayoutGroup> _row;
    std::shared_ptr<DisplayObject> _coinIcon;
    std::shared_ptr<Label> _totalLabel;
    std::shared_ptr<Button> _buyButton;
};

} // namespace tarrowind
