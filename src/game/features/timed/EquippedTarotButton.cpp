/*
 * Shows the equipped tarot card as a button's picture with its uses on top, and asks for the card
 * swap menu when tapped. The constructor builds the children once and ends with refreshUses, which
 * sets the grey filter and the label's text. refreshUses then sets up its own next call while uses
 * are missing, so a changed count shows up without any signal.
 */
#include "game/features/timed/EquippedTarotButton.h"

#include "engine/display/SlicedImage.h"
#include "engine/render/Filter.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/events/MenuEvents.h"
#include "game/model/cards/TarotCard.h"
#include "game/model/content/Localization.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/PlayerProfile.h"
#include "game/ui/FontHelper.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/DynamicAssets.h"
#include "game/ui/controls/CustomImageLoader.h"
#include "game/ui/theme/UITheme.h"
#include "game/utils/AnimationClockController.h"

namespace tarrowind {

EquippedTarotButton::EquippedTarotButton(Size pictureSize) : LayoutGroup(AnchorLayout{})
{
    const auto& card = signedInProfile().equippedTarotCard();
    setSize(pictureSize.width, pictureSize.height);

    // Kept as a field besides being the button's skin, because refreshUses greys this picture and
    // not the whole button.
    _tarotImageLoader =
        make<CustomImageLoader>(DynamicAssets::getTarotCardImagePath(card ? card->id() : "tarotCardComingSoon"));
    const auto button = addChild(make<Button>());
    button->setName("tarotCard");
    button->setDefaultSkin(_tarotImageLoader);
    button->onTriggered.add(*this, [this] {
        dispatchEvent(GameMenuSceneSwitchEvent(GameMenuSceneSwitchEvent::SHOW, MenuId::SWAP_TAROT_CARDS));
    });
    setLayoutData(*button, fillParent());

    _tarotUsesLeftTxt = addChild(make<Label>(TextRenderUtils::createRenderer(FontHelper::ROBOTO_BOLD_DESC(), 20)));
    _tarotUsesLeftTxt->setBackgroundSkin(LobbyAssets::manager().getImage("tarotUses-shade"));
    _tarotUsesLeftTxt->setPadding({.top = 2, .right = 14, .bottom = 2, .left = 14});
    _tarotUsesLeftTxt->setTouchable(false);
    // With no card, refreshUses returns before it sets a text, so the label stays hidden and the
    // hint below takes its place.
    _tarotUsesLeftTxt->setVisible(card != nullptr);
    setLayoutData(*_tarotUsesLeftTxt, AnchorLayoutData{.top = 8, .horizontalCenter = 0});

    if (!card) {
        const auto hint = addChild(
            make<Label>(UITheme::bmFrontenacFifteenWhiteCenterTextRenderer, Localization::getText("noTarotCard")));
        hint->setWordWrap(true);
        hint->setTouchable(false);
        setLayoutData(*hint, AnchorLayoutData{.right = 10, .left = 10, .verticalCenter = 0});
    }
    refreshUses();
}

void EquippedTarotButton::refreshUses()
{
    const auto& card = signedInProfile().equippedTarotCard();
    // Colour needs a card that is unlocked and has a use left. The other branch looks for a filter
    // first, so that repeated calls don't build a new one each time.
    if (card && card->unlocked() && card->numCardsLeft() > 0) {
        _tarotImageLoader->setFilter(nullptr);
    } else if (!_tarotImageLoader->filter()) {
        const auto grey = make<ColorMatrixFilter>();
        grey->adjustSaturation(-1);
        _tarotImageLoader->setFilter(grey);
    }
    if (!card)
        return;

    _tarotUsesLeftTxt->setText(std::to_string(card->numCardsLeft()) + "/" + std::to_string(card->maxAmount()));
    // At 3 of 5 the label reads "3/5" and another call follows after REFRESH_INTERVAL; at 5 of 5
    // the calls stop.
    if (card->numCardsLeft() < card->maxAmount())
        AnimationClockController::delayCall(*this, REFRESH_INTERVAL, &EquippedTarotButton::refreshUses);
}

} // namespace tarrowind
