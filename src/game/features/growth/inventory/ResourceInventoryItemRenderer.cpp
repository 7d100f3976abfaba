/*
 * Draws one resource tile in two stages: the constructor builds the fixed parts, and commitData
 * fills them for the id the list assigns. The id is the tile's only data; amount and price mark
 * are looked up in the player's profile at each commit, so committing the same id again picks up a
 * changed amount.
 */
#include "game/features/growth/inventory/ResourceInventoryItemRenderer.h"

#include "engine/display/Image.h"
#include "engine/display/SlicedImage.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/model/content/Localization.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/PlayerProfile.h"
#include "game/ui/FontHelper.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/ExtendedAssetManager.h"
#include "game/ui/audio/AudioHelper.h"

namespace tarrowind {

ResourceInventoryItemRenderer::ResourceInventoryItemRenderer()
{
    const auto& lobby = LobbyAssets::manager();
    setLayout(AnchorLayout{});

    _button = addChild(make<Button>());
    _button->setDefaultSkin(lobby.getImage("inventory-itemContainer"));
    // A second image of the same texture, so that halving its alpha leaves the normal skin
    // untouched.
    const auto pressed = lobby.getImage("inventory-itemContainer");
    pressed->setAlpha(0.5);
    _button->setDownSkin(pressed);
    const Size skin{_button->defaultSkin()->width(), _button->defaultSkin()->height()};
    // The tile is 11 taller than the button's skin, which leaves a strip at the bottom for the
    // rare badge to overhang.
    setSize(skin.width, skin.height + 11);
    _button->onTriggered.add(*this, [this] {
        AudioHelper::instance().playAudio(AudioHelper::SELECT);
        setSelected(true);
        onTriggered.dispatch();
    });

    _image = addChild(make<Image>());
    _image->setScale(0.7);
    // The picture lies over the button and lets touches through to it, as do the labels and the
    // badge below.
    _image->setTouchable(false);
    // Centring uses the taller tile, so half of the extra 11 is taken off again. With a skin 100
    // high the tile is 111 and its centre 55.5; minus 22.5 gives 33, which is 17 above the skin's
    // own centre. The 2.0 keeps the half that integer division would lose.
    setLayoutData(*_image, centerInParent(0, -17 - 11 / 2.0));

    _amount = addChild(make<Label>(TextRenderUtils::createCenteredRenderer(FontHelper::ROBOTO_BOLD_DESC(), 22)));
    const auto badge = lobby.getScale3Image("amount-bg", 18, 4);
    badge->setColor(BADGE_COLOR);
    _amount->setBackgroundSkin(badge);
    _amount->setVerticalAlign(VerticalAlign::Middle);
    _amount->setPadding({.right = 8, .left = 8});
    _amount->setMinWidth(48);
    _amount->setTouchable(false);
    setLayoutData(*_amount, AnchorLayoutData{.top = 4, .left = 4});

    _name = addChild(make<Label>(TextRenderUtils::createCenteredRenderer(FontHelper::FRONTENAC_BOLD_DESC(), 21)));
    _name->setWordWrap(true);
    _name->setSize(skin.width - 12, 63);
    _name->setVerticalAlign(VerticalAlign::Middle);
    _name->setTouchable(false);
    setLayoutData(*_name, AnchorLayoutData{.bottom = 18, .horizontalCenter = 0});

    _rareBadge = addChild(make<LayoutGroup>(AnchorLayout{}));
    _rareBadge->setBackgroundSkin(lobby.getImage("rareBG"));
    _rareBadge->setTouchable(false);
    const auto rare =
        _rareBadge->addChild(make<Label>(TextRenderUtils::createCenteredRenderer(FontHelper::ROBOTO_BOLD_DESC(), 17),
                                         Localization::getText("rareResource")));
    setLayoutData(*rare, centerInParent());
    setLayoutData(*_rareBadge, AnchorLayoutData{.bottom = 0, .horizontalCenter = 0});
}

// A resource missing from the profile counts as amount 0 and shows the rare badge. At amount 0 the
// picture fades to 0.45 and the amount label is hidden.
void ResourceInventoryItemRenderer::commitData()
{
    const std::string& id = data();
    const Resource* resource = signedInProfile().getResource(id);
    const int amount = resource ? resource->amount : 0;
    setName(id + "Tile");

    _image->setTexture(LobbyAssets::manager().getTexture(id + "_resource"));
    // Follows the texture change, so the image takes the size of the new picture and not that of
    // the previous one.
    _image->readjustSize();
    _name->setText(Localization::getText(id));
    _amount->setText(std::to_string(amount));
    _rareBadge->setVisible(!resource || !resource->hasCost);
    _image->setAlpha(amount > 0 ? 1 : 0.45);
    _amount->setVisible(amount > 0);
}

void ResourceInventoryItemRenderer::onDispose()
{
    _button->onTriggered.removeAll();
    ItemRenderer::onDispose();
}

} // namespace tarrowind
