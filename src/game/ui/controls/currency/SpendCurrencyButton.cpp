/*
 * Shows a text and a price on a button and reports taps through `onTriggered`. The inner `button`
 * takes the touches and carries the skin, while the row with the texts and the icon lies over it.
 * The currency picks the art from a table and decides whether `onTap()` checks the price first.
 * `draw()` fits the row to the width.
 */
#include "game/ui/controls/currency/SpendCurrencyButton.h"

#include "engine/display/Image.h"
#include "engine/render/Filter.h"
#include "engine/ui/PopUpManager.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/core/Debug.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/PlayerProfile.h"
#include "game/ui/FontHelper.h"
#include "game/ui/MenuParts.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/ExtendedAssetManager.h"
#include "game/ui/popups/currency/Shortfall.h"

#include <algorithm>

namespace tarrowind {

namespace {

// Ties a currency to its textures. `skin` is also the stem of the pressed one:
// "button_fight-coins" leads to "button_fight-coins-pressed".
struct CurrencyArt {
    proto::Currency currency;
    const char* skin;
    const char* icon;
};

// A currency without a row here gets no art, and `setCurrency()` logs an error for it.
constexpr CurrencyArt CURRENCY_ART[] = {
    {proto::Currency::CurrencyCoins, "button_fight-coins", "coin"},
    {proto::Currency::CurrencyGems, "button_fight-crystals", "gems"},
    {proto::Currency::CurrencyStamina, "button_fight-stam", "stamina-icon"},
};

} // namespace

SpendCurrencyButton::SpendCurrencyButton()
{
    setHeight(HEIGHT);
    setLayout(AnchorLayout{});
    setLayoutData(*button, fillParent());
    button->onTriggered.add(*this, &SpendCurrencyButton::onTap);

    // The row covers part of the button, so it must let touches through.
    hLayoutGroup->setTouchable(false);
    hLayoutGroup->setLayout(HorizontalLayout{.gap = 4, .firstGap = 10, .verticalAlign = VerticalAlign::Middle});
    setLayoutData(*hLayoutGroup, centerInParent(0, -1));

    textLabel->setTextRendererFactory(TextRenderUtils::createRenderer(FontHelper::FRONTENAC_BOLD_DESC(), 22));
    amountLabel->setTextRendererFactory(TextRenderUtils::createRenderer(FontHelper::ROBOTO_BOLD_DESC(), 22));
    for (const auto& label : {textLabel, amountLabel})
        label->setFilter(BlurFilter::createDropShadow(2));
    setAmount(0);
}

// The delegated constructor sets up layout and labels before the setters fill them.
SpendCurrencyButton::SpendCurrencyButton(proto::Currency currency, int amount, std::string text) : SpendCurrencyButton()
{
    setCurrency(currency);
    setAmount(amount);
    setTextLabelText(std::move(text));
}

void SpendCurrencyButton::setCurrency(proto::Currency currency)
{
    // Stored before the lookup, so an unknown currency is kept too, with the earlier art still in
    // place.
    _currency = currency;
    const auto* art = std::ranges::find(CURRENCY_ART, currency, &CurrencyArt::currency);
    if (art == std::end(CURRENCY_ART)) {
        Debug::logError("Enter battle button: Unknown currency " + std::to_string(static_cast<int>(currency)));
        return;
    }

    const auto& lobby = LobbyAssets::manager();
    button->setDefaultSkin(lobby.getImage(art->skin));
    button->setDownSkin(lobby.getImage(std::string(art->skin) + "-pressed"));
    const auto icon = lobby.getImage(art->icon);
    // Keeps the proportions at a fixed height: a 60 by 40 image becomes 1.5 times as wide as
    // ICON_HEIGHT.
    currencyIcon->setSize(ICON_HEIGHT * icon->width() / icon->height(), ICON_HEIGHT);
    currencyIcon->setBackgroundSkin(icon);
}

void SpendCurrencyButton::setAmount(int amount)
{
    _amount = amount;
    amountLabel->setText("X" + std::to_string(amount));
}

void SpendCurrencyButton::setEnabled(bool enabled)
{
    if (enabled == isEnabled())
        return;
    LayoutGroup::setEnabled(enabled);

    // Disabling takes out most of the colour; enabling sets no filter.
    const auto faded = enabled ? nullptr : make<ColorMatrixFilter>();
    if (faded)
        faded->adjustSaturation(-0.8);
    setFilter(faded);
}

void SpendCurrencyButton::draw()
{
    // A long text or price shrinks to stay on the button.
    button->validate();
    // The button and the row are measured below, so both are validated first.
    hLayoutGroup->validate();
    // NaN means that no width was fixed, and the button's preferred width counts instead.
    const double width = std::isnan(fixedSize().width) ? button->preferredSize().width : fixedSize().width;
    // The margin comes off both sides: a width of 200 with a margin of 10 would leave 180. Without
    // any room the scale stays as it was.
    if (const double room = width - 2 * SIDE_MARGIN; room > 0)
        hLayoutGroup->setScale(MenuParts::scaleToFit(hLayoutGroup->actualWidth(), room));
    LayoutGroup::draw();
}

void SpendCurrencyButton::onTap()
{
    // Only coins and gems are counted here; what else a button spends is checked where it is spent.
    const bool isCounted = _currency == proto::Currency::CurrencyGems || _currency == proto::Currency::CurrencyCoins;
    // Stamina is reported at once, without the check. For coins and gems a shortfall stops the
    // signal.
    if (!isCounted || affordsOrShowsShortfall(_currency, _amount))
        onTriggered.dispatch(*this, _currency);
}

void SpendCurrencyButton::onDispose()
{
    onTriggered.removeAll();
    LayoutGroup::onDispose();
}

} // namespace tarrowind
