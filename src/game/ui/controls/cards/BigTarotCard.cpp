/*
 * Shows the signed-in player's equipped tarot card on a button that asks for the swap screen, or a
 * placeholder picture with framed words when no card is equipped. That choice is made once, in
 * `initialize()`. With a card equipped, `refresh()` sets the picture, its filter and the count,
 * then books its own next call, so the display follows the profile by polling.
 */
#include "game/ui/controls/cards/BigTarotCard.h"

#include "engine/display/Image.h"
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
#include "game/ui/assets/ExtendedAssetManager.h"
#include "game/ui/controls/CustomImageLoader.h"
#include "game/utils/AnimationClockController.h"
#include "game/utils/StringUtils.h"

namespace tarrowind {

NoTarotEquippedSprite::NoTarotEquippedSprite() : LayoutGroup(AnchorLayout{})
{
    setSize(120, 88);
    // It lies over the card's button, so it must let taps through.
    setTouchable(false);

    const auto& lobby = LobbyAssets::manager();
    // A negative offset puts the ornament 12 units beyond the top edge; its copy does the same at
    // the bottom.
    setLayoutData(*addChild(lobby.getImage("ornamentTarrowind")), AnchorLayoutData{.top = -12, .horizontalCenter = 0});
    const auto lower = addChild(lobby.getImage("ornamentTarrowind"));
    // A negative scale mirrors the ornament, so the lower edge reflects the upper one.
    lower->setScaleY(-1);
    setLayoutData(*lower, AnchorLayoutData{.bottom = -12, .horizontalCenter = 0});

    const auto text =
        addChild(make<Label>(TextRenderUtils::createCenteredRenderer(FontHelper::FRONTENAC_BOLD_DESC(), 20),
                             Localization::getText("noTarotEquippedText")));
    text->setWordWrap(true);
    setLayoutData(*text, AnchorLayoutData{.right = 0, .left = 0, .verticalCenter = 0});
}

BigTarotCard::BigTarotCard() : LayoutGroup(AnchorLayout{}), _picture(make<CustomImageLoader>())
{
    const auto greyscale = make<ColorMatrixFilter>();
    greyscale->adjustSaturation(-1);
    _greyscale = greyscale;
    setSize(CARD_SIZE.width, CARD_SIZE.height);
}

void BigTarotCard::initialize()
{
    const auto button = addChild(make<Button>());
    button->setName("tarotCard");
    button->setSize(CARD_SIZE.width, CARD_SIZE.height);
    // The loader itself is the skin, so a later `setSource()` on `_picture` changes the card
    // without touching the button.
    button->setDefaultSkin(_picture);
    button->onTriggered.add(*this, [this] {
        dispatchEvent(GameMenuSceneSwitchEvent(GameMenuSceneSwitchEvent::SHOW, MenuId::SWAP_TAROT_CARDS));
    });

    if (signedInProfile().equippedTarotCard()) {
        // The label has to exist before `refresh()`, which writes to it without a check.
        addUsesLabel();
        refresh();
    } else {
        _picture->setSource(DynamicAssets::getTarotCardImagePath("tarotCardComingSoon"));
        setLayoutData(*addChild(make<NoTarotEquippedSprite>()), centerInParent());
    }
}

void BigTarotCard::addUsesLabel()
{
    _usesLabel = addChild(make<Label>(TextRenderUtils::createRenderer(FontHelper::ROBOTO_ITALIC_DESC(), 30)));
    _usesLabel->setTouchable(false);
    _usesLabel->setBackgroundSkin(LobbyAssets::manager().getScale9Image("tarotCounter", 22, 22, 1, 1));
    _usesLabel->setPadding({.right = 12, .left = 12});
    _usesLabel->setVerticalAlign(VerticalAlign::Middle);
    setLayoutData(*_usesLabel, AnchorLayoutData{.bottom = 14, .horizontalCenter = 0});
}

void BigTarotCard::refresh()
{
    const auto& tarot = signedInProfile().equippedTarotCard();
    // This also ends the polling: no further call is booked, and what was last shown stays.
    if (!tarot)
        return;

    const int usesLeft = tarot->numCardsLeft();
    _picture->setSource(DynamicAssets::getTarotCardImagePath(tarot->id()));
    // Full colour needs both an unlocked card and a use left: an unlocked card at 0 uses is grey.
    _picture->setFilter(tarot->unlocked() && usesLeft > 0 ? nullptr : _greyscale);
    _usesLabel->setText(StringUtils::format("{0}/{1}", usesLeft, tarot->maxAmount()));
    AnimationClockController::delayCall(*this, REFRESH_SECONDS, &BigTarotCard::refresh);
}

} // namespace tarrowind
