/*
 * Tells the player which currency is short, and picks its content by that currency. Gems get a
 * picture on rays and a button to the shop, coins a message and a picture. A tap on the shop
 * button announces itself, asks for the shop menu and then closes the popup.
 */
#include "game/ui/popups/currency/NotEnoughCurrencyPopup.h"

#include "engine/display/Image.h"
#include "engine/ui/controls/Button.h"
#include "game/events/MenuEvents.h"
#include "game/model/content/Localization.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/controls/LightRays.h"
#include "game/ui/theme/UITheme.h"
#include "game/utils/StringUtils.h"

namespace tarrowind {

// The name is static because it is needed for the base's title, before this object's own members
// exist.
NotEnoughCurrencyPopup::NotEnoughCurrencyPopup(proto::Currency currency)
    : CurrencyPopup(StringUtils::format(Localization::getText("notEnoughCurrencyPopupTitle"), nameOf(currency))),
      _currency(currency)
{
}

std::string NotEnoughCurrencyPopup::nameOf(proto::Currency currency)
{
    // Whatever is not gems is called coins, and `onInitialize()` divides the content in the same
    // way.
    return Localization::getText(currency == proto::Currency::CurrencyGems ? "gems" : "coins");
}

void NotEnoughCurrencyPopup::onInitialize()
{
    CurrencyPopup::onInitialize();
    if (_currency == proto::Currency::CurrencyGems)
        addGemsContent();
    else
        addCoinsContent();
}

void NotEnoughCurrencyPopup::addGemsContent()
{
    // Added before the gems, so the rays lie behind them. Both share one offset and stay
    // concentric.
    const auto rays = addChild(make<LightRays>());
    rays->setScale(0.7);
    setLayoutData(*rays, centerInParent(0, PICTURE_OFFSET));
    setLayoutData(*addChild(LobbyAssets::manager().getImage("shortfall-gems")), centerInParent(0, PICTURE_OFFSET));
    // No shop sells gems, so the player learns where they are won.
    addMessage(Localization::getText("gemsAreWon"));

    const auto shopButton = addChild(make<Button>());
    shopButton->setName("shopButton");
    UITheme::setButtonCommonSkins(*shopButton, "button_shop");
    shopButton->onTriggered.add(*this, &NotEnoughCurrencyPopup::goToShop);
    setLayoutData(*shopButton, AnchorLayoutData{.bottom = 26, .horizontalCenter = 0});
}

void NotEnoughCurrencyPopup::addCoinsContent()
{
    addMessage(StringUtils::format(Localization::getText("notEnoughCurrency"), nameOf(_currency)));
    // The coins stand 70 below the centre, lower than the gems at 40, since no button takes up the
    // bottom here.
    setLayoutData(*addChild(LobbyAssets::manager().getImage("shortfall-coins")), centerInParent(0, 70));
}

void NotEnoughCurrencyPopup::goToShop()
{
    // Both events go out before `close()`, while the popup is still on the stage. The mediator
    // passes the second one on to the menu.
    dispatchEvent(Event(SHOP_BUTTON_CLICKED));
    dispatchEvent(GameMenuSceneSwitchEvent(GameMenuSceneSwitchEvent::SHOW, MenuId::SHOP));
    close();
}

} // namespace tarrowind
