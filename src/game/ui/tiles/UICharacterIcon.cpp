/*
 * Shows a card's thumbnail through a circular mask, with an optional glow behind it. The glow is
 * settled once, in `onInitialize`.
 */
#include "game/ui/tiles/UICharacterIcon.h"

#include "engine/display/Image.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/ExtendedAssetManager.h"
#include "game/ui/controls/CustomImageLoader.h"

namespace tarrowind {

UICharacterIcon::UICharacterIcon()
    : SpriteBase(false, 0, 0), _maskBox(addChild(make<LayoutGroup>())),
      _portrait(_maskBox->addChild(make<CustomImageLoader>()))
{
    setLayout(AnchorLayout{});
    _maskBox->setSize(DIAMETER, DIAMETER);
    _maskBox->setMask(Mask::circle({0, 0, DIAMETER, DIAMETER}));
    _portrait->setWidth(DIAMETER);
    setLayoutData(*_maskBox, centerInParent());
}

void UICharacterIcon::setIcon(const std::string& graphicId)
{
    _portrait->setSource(LobbyAssets::manager().getTexture(graphicId + "-thumb"));
}

void UICharacterIcon::onInitialize()
{
    if (_showBackgroundImage) {
        setBackgroundSkin(LobbyAssets::manager().getImage("squareglow"));
        // The mask box shrinks around the portrait to 117 * 0.8 = 93.6, which leaves the glow
        // visible around it.
        _maskBox->setScale(SCALE_OVER_GLOW);
    }
}

} // namespace tarrowind
