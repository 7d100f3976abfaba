/*
 * Offers to refill the player's energy for gems. The price is derived from the signed-in player
 * when the popup is built, on the ticks of a timer and once more at the tap, so it follows the
 * player's state while the popup is open. Buying sends an event with the offer and closes the
 * popup without waiting for a result.
 */
#include "game/ui/popups/currency/RefillStaminaPopup.h"

#include "engine/movies/Movie.h"
#include "engine/ui/controls/Label.h"
#include "game/events/BuyEnergyEvent.h"
#include "game/model/content/Localization.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/GamePlayer.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/popups/currency/RefillButton.h"
#include "game/ui/theme/UITheme.h"
#include "game/utils/StringUtils.h"

namespace tarrowind {

RefillStaminaPopup::RefillStaminaPopup(Callback<> onCancel)
    : CurrencyPopup(Localization::getText("refillStaminaPopUpTitle"), std::move(onCancel))
{
}

void RefillStaminaPopup::onInitialize()
{
    CurrencyPopup::onInitialize();
    _message = addMessage();
    addStaminaBar();

    _refillButton = addChild(make<RefillButton>(RefillButton::GEMS));
    // Heard once: a second tap cannot buy again.
    _refillButton->refillButtonTriggeredSignal.addOnce(*this, &RefillStaminaPopup::buy);
    setLayoutData(*_refillButton, AnchorLayoutData{.bottom = 28, .horizontalCenter = 0});

    // Writes to both the message and the button, so it has to follow their creation.
    updateOffer();
    _timer.tick.add(*this, &RefillStaminaPopup::onTick);
    _timer.start();
}

void RefillStaminaPopup::addStaminaBar()
{
    // The centre lies at x = 790 / 2 + 55 = 450.
    constexpr Point BAR_CENTRE{NEW_POP_UP_WIDTH / 2 + 55, 258};

    const auto label = addChild(make<Label>(UITheme::bmFrontenacTwentyFiveWhiteBoldLeftTextRenderer,
                                            Localization::getText("staminaLabelText")));
    // Right comes to 790 - 450 + 190 = 530, which puts the label's right edge at x = 260, 190 left
    // of the bar's centre. Vertically it is 258 - 287.5 = -29.5 from the popup's middle, level
    // with the bar.
    setLayoutData(*label, AnchorLayoutData{.right = NEW_POP_UP_WIDTH - BAR_CENTRE.x + 190,
                                           .verticalCenter = BAR_CENTRE.y - NEW_POP_UP_HEIGHT / 2});

    // Without the animation the popup shows just the label.
    if (const auto bar = LobbyAssets::manager().createAnimationMovieInstance("refill", "staminaBar")) {
        addChild(bar)->setPosition(BAR_CENTRE);
        // The movie is advanced by hand on each frame. The reference relies on the bar staying a
        // child of this popup.
        enterFrame().add(*this, [&bar = *bar](double seconds) { bar.advanceTime(seconds); });
    }
}

RefillOffer RefillStaminaPopup::updateOffer()
{
    const RefillOffer offer = refillOfferFor(signedInPlayer());
    _refillButton->setAmount(offer.gems);
    _message->setText(StringUtils::format(Localization::getText("outOfEnergy"), offer.gems));
    return offer;
}

void RefillStaminaPopup::onTick()
{
    // The offer is still updated on the tick that finds the energy full.
    if (signedInPlayer().isCurrentEnergyFull())
        _timer.reset();
    updateOffer();
}

void RefillStaminaPopup::buy()
{
    // Worked out afresh, since the player's energy may have changed after the last tick. Energy
    // and price in the event thus belong to the same offer.
    const RefillOffer offer = updateOffer();
    dispatchEvent(BuyEnergyEvent(BuyEnergyEvent::BUY, offer.energy, offer.gems));
    close();
}

} // namespace tarrowind
