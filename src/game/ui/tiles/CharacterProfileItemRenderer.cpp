/*
 * Shows a list item as a card, a blank face or the call-to-arms logo, with a flashing border while
 * a tile with a card is selected. `commitData` and `onSelectedChanged` both lead to the same
 * border check, so the border follows a change of data as well as one of selection.
 */
#include "game/ui/tiles/CharacterProfileItemRenderer.h"

#include "engine/display/Image.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/model/cards/CharacterCard.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/ExtendedAssetManager.h"
#include "game/ui/audio/AudioHelper.h"
#include "game/ui/tiles/CardFace.h"
#include "game/ui/tiles/SelectionBorder.h"

namespace tarrowind {

CharacterProfileItemRenderer::CharacterProfileItemRenderer()
    : _face(addChild(make<CardFace>())), _border(addChild(make<SelectionBorder>())),
      _callToArmsLogo(addChild(LobbyAssets::manager().getImage("cta-logo")))
{
    // The border and the logo are placed by anchor data, which needs an anchor layout on the tile
    // itself.
    setLayout(AnchorLayout{});
    setSize(CardFace::SIZE.width, CardFace::SIZE.height);
    _callToArmsLogo->setName("callToArmsTile");
    _callToArmsLogo->setVisible(false);
    setLayoutData(*_callToArmsLogo, centerInParent());
}

void CharacterProfileItemRenderer::commitData()
{
    if (data().card)
        _face->showCard(*data().card);
    else
        _face->showBlank("empty-thumb");
    _callToArmsLogo->setVisible(data().callToArms);
    // A tile can get other data while its selection stays the same. Without this call, one that
    // loses its card would go on flashing.
    onSelectedChanged();
}

void CharacterProfileItemRenderer::onTap()
{
    AudioHelper::instance().playAudio(AudioHelper::SELECT);
    // The trigger may refill the list, after which this tile's place belongs to another card.
    if (isSelected())
        onTriggered.dispatch();
    else
        setSelected(true);
}

void CharacterProfileItemRenderer::onSelectedChanged()
{
    // `hasData` is asked first, so that `data()` isn't read on a tile that holds no item.
    if (isSelected() && hasData() && data().card)
        showFlashingBorder();
    else
        hideFlashingBorder();
}

void CharacterProfileItemRenderer::showFlashingBorder()
{
    _border->startFlashing();
}

void CharacterProfileItemRenderer::hideFlashingBorder()
{
    _border->stopFlashing();
}

void CharacterProfileItemRenderer::onDeparture()
{
    // Takes off whatever filter was put on the tile, so that it doesn't come back with it.
    setFilter(nullptr);
    ItemRenderer::onDeparture();
}

} // namespace tarrowind
