/*
 * Shows an amount with its icon and, if asked, a buy button. The amount is one set by the caller
 * or, while none is set, the signed-in player's balance, read on demand. Setters do not write the
 * label: `update()` marks the display stale and invalidates it, and `draw()` then reads the
 * amount, signals a difference and writes the text.
 */
#include "game/ui/controls/currency/CurrencyDisplay.h"

#include "engine/display/Image.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/PlayerProfile.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/ExtendedAssetManager.h"
#include "game/ui/controls/CustomImageLoader.h"
#include "game/ui/theme/UITheme.h"

#include <cmath>

namespace tarrowind {

CurrencyDisplay::CurrencyDisplay(Type type, bool showBuyButton, double width, double height)
    : SpriteBase(showBuyButton, width, height), _type(type)
{
    setLayout(AnchorLayout{});
    const auto background = addChild(LobbyAssets::manager().getImage("coin-bg"));
    _icon = addChild(make<CustomImageLoader>());
    _icon->setScale(ICON_SCALE);
    _valueLabel = addChild(make<Label>());

    setLayoutData(*background, AnchorLayoutData{.right = 0, .left = 0, .verticalCenter = 0});
    setLayoutData(*_valueLabel, AnchorLayoutData{.left = 5, .verticalCenter = 0, .leftAnchorDisplayObject = _icon});
    // Needs the icon and the label made above.
    showType();
    setShowBuyButton(showBuyButton);
}

double CurrencyDisplay::amount() const
{
    // NaN stands for no amount set, which leaves 0 free as a real amount.
    if (!std::isnan(_amount))
        return _amount;
    return signedInProfile().balance(_type == GEMS ? proto::Currency::CurrencyGems : proto::Currency::CurrencyCoins);
}

void CurrencyDisplay::setAmount(double amount)
{
    if (change(_amount, amount))
        update();
}

void CurrencyDisplay::update()
{
    _isStale = true;
    invalidate();
}

void CurrencyDisplay::setContentType(Type type)
{
    if (change(_type, type))
        showType();
}

void CurrencyDisplay::showType()
{
    const bool isGems = _type == GEMS;
    _icon->setSource(LobbyAssets::manager().getTexture(isGems ? "gems" : "coin"));
    // Validated so that the height read next belongs to the new texture.
    _icon->validate();
    setHeight(_icon->height());
    setLayoutData(*_icon, AnchorLayoutData{.left = isGems ? -15.0 : -5.0, .verticalCenter = 0});
    _valueLabel->setTextRendererFactory(isGems ? UITheme::bmRobotoTwentyGreenBoldLeftTextRenderer
                                               : UITheme::bmRobotoTwentyGoldBoldLeftTextRenderer);
    update();
}

void CurrencyDisplay::setShowBuyButton(bool show)
{
    // Each branch checks whether the button exists, so repeating a call with the same value does
    // nothing.
    if (show && !_buyMoreButton) {
        setTouchable(true);
        _buyMoreButton = addChild(make<Button>());
        _buyMoreButton->setName("buyMore");
        _buyMoreButton->setDefaultSkin(LobbyAssets::manager().getImage("buy-more"));
        _buyMoreButton->onTriggered.add(*this, [this] { buyMoreClickedSignal.dispatch(); });
        setLayoutData(*_buyMoreButton, AnchorLayoutData{.right = 0, .verticalCenter = 0});
    } else if (!show && _buyMoreButton) {
        // The member is emptied as the button goes, so a later call with true builds a new one.
        std::exchange(_buyMoreButton, nullptr)->removeFromParent(true);
    }
}

void CurrencyDisplay::draw()
{
    // The mark is cleared before the signal goes out, so an `update()` from a listener stays
    // marked for another draw.
    if (std::exchange(_isStale, false)) {
        // The shown amount starts at 0, so a first amount of 50 sends the signal and a first
        // amount of 0 does not. Listeners run before the label changes.
        if (_amountShown != amount())
            amountChangedSignal.dispatch();
        // Read again after the signal, so an amount set by a listener is shown in this pass.
        _amountShown = toInt(amount());
        _valueLabel->setText(std::to_string(_amountShown));
    }
    SpriteBase::draw();
}

void CurrencyDisplay::onDispose()
{
    amountChangedSignal.removeAll();
    buyMoreClickedSignal.removeAll();
    SpriteBase::onDispose();
}

} // namespace tarrowind
