#pragma once

#include "engine/ui/scrolling/ItemRenderer.h"
#include "game/ui/popups/PopupBase.h"

namespace tarrowind {

class CurrencyDisplay;
class CustomImageLoader;
class DelayedCall;
class IShopProduct;
class Label;

/// Covers the screen while a purchase waits for the server. Its mediator takes it away.
class InProgressPopup final : public PopupBase {
public:
    InProgressPopup();

protected:
    void onInitialize() override;

private:
    static constexpr double PULSE_SECONDS = 3;
};

/// Shows the coins just bought, and lets them rain into the balance.
class ShopCoinsPurchaseSuccessfulPopUp final : public PopupBase {
public:
    explicit ShopCoinsPurchaseSuccessfulPopUp(std::shared_ptr<const IShopProduct> product);

protected:
    void onInitialize() override;

private:
    static constexpr double CLOSE_DELAY = 1;

    void onOk();

    std::shared_ptr<const IShopProduct> _product;
    std::shared_ptr<CurrencyDisplay> _coins;
    std::shared_ptr<DelayedCall> _closing;
};

/// One card of a pack: its full picture over its name.
class CharacterListFullPictureItemRenderer final : public ItemRenderer<std::string> {
protected:
    void initialize() override;
    void commitData() override;

private:
    std::shared_ptr<CustomImageLoader> _picture;
    std::shared_ptr<Label> _name;
};

/// Asks whether to buy a pack of cards, and shows them.
class ShopBuyCharacterConfirmPopUp final : public PopupBase {
public:
    ShopBuyCharacterConfirmPopUp(std::shared_ptr<const IShopProduct> product, Callback<> onConfirm);

    /// The pack's cards that the content knows, in order.
    static std::vector<std::string> knownCardIds(const IShopProduct& product);

protected:
    void onInitialize() override;

private:
    std::shared_ptr<const IShopProduct> _product;
    Callback<> _onConfirm;
};

} // namespace tarrowind
