/*
 * Stacks a bordered box with a currency picture and an amount above a button. The owner sets the
 * price through `setAmount()` and hears of taps through the signal, so it need not know the button
 * inside.
 */
#include "game/ui/popups/currency/RefillButton.h"

#include "engine/display/Image.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Label.h"
#include "game/model/content/Localization.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/theme/UITheme.h"

namespace tarrowind {

RefillButton::RefillButton(Kind kind)
    : LayoutGroup(VerticalLayout{.gap = 10, .horizontalAlign = HorizontalAlign::Center})
{
    const auto box = addChild(make<LayoutGroup>(
        VerticalLayout{.horizontalAlign = HorizontalAlign::Center, .verticalAlign = VerticalAlign::Middle}));
    // The size is fixed, so a longer amount does not shift the button below.
    box->setSize(160, 136);
    box->setBackgroundSkin(make<Scale9Image>(UITheme::boxBorderTextures()));
    box->addChild(LobbyAssets::manager().getImage(kind == GEMS ? "gems" : "coin"));
    _amountLabel = box->addChild(make<Label>(UITheme::bmRobotoTwentyFourWhiteCenterTextRenderer));
    // Shows "X0" until the owner sets a price. It needs the label made just above.
    setAmount(0);

    const auto button = addChild(make<Button>());
    button->setName("refillButton");
    button->addStyleName(UITheme::BUTTON_BLUE_STYLE);
    button->setLabel(Localization::getText("refillButtonText"));
    // The tap carries no amount; the owner works out the price itself or asks `amount()`.
    button->onTriggered.add(*this, [this] { refillButtonTriggeredSignal.dispatch(); });
}

void RefillButton::setAmount(int amount)
{
    // Number and text change together, so `amount()` matches what the player sees: 25 reads as
    // "X25".
    _amount = amount;
    _amountLabel->setText("X" + std::to_string(amount));
}

} // namespace tarrowind
