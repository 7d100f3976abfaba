#pragma once

#include "game/ui/popups/PopupBase.h"

namespace tarrowind {

class AmountSelector;
class CurrencyDisplay;
class LocationList;

/// One of the player's resources: how many are held, where more are won and, for one with a coin price, a purchase.
/// A purchase leaves as a `ResourcePurchaseEvent` once the popup has animated out.
class ResourceDetailsPopup : public PopupBase {
public:
    /// The most units that one purchase can ask for.
    static constexpr int MAX_PURCHASE_AMOUNT = 999;

    ResourceDetailsPopup();

    /// Call it once, before the popup is added.
    void setResource(const std::string& resourceId);

    const std::string& resourceId() const { return _resourceId; }

protected:
    void onInitialize() override;

private:
    static constexpr double LEFT_COLUMN = 60;
    static constexpr double LEFT_WIDTH = 300;
    static constexpr double RIGHT_COLUMN = 400;
    static constexpr double RIGHT_WIDTH = 340;

    void showResource();
    void updateTotal(int amount);
    void purchase();
    void leaveForLocation(const std::string& locationId);

    std::string _resourceId;
    int _unitPrice = 0;

    std::shared_ptr<Label> _resourceDetailsTitle;
    std::shared_ptr<LayoutGroup> _resImage;
    std::shared_ptr<Label> _resAmount;
    std::shared_ptr<LayoutGroup> _inInventoryFrame;
    std::shared_ptr<Label> _inInventoryLabel;
    std::shared_ptr<Label> _canBeFoundLabel;
    std::shared_ptr<LocationList> _locationList;
    std::shared_ptr<Label> _rareResourceLabel;
    std::shared_ptr<LayoutGroup> _getMoreFrame;
    std::shared_ptr<Label> _getMoreLabel;
    std::shared_ptr<AmountSelector> _amountSelector;
    std::shared_ptr<DisplayObject> _coinImage;
    std::shared_ptr<Label> _totalLabel;
    std::shared_ptr<Button> _purchaseButton;
    std::shared_ptr<CurrencyDisplay> _coinDisplay;
};

} // namespace tarrowind
