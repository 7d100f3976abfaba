/*
 * Builds the stamina price once in its constructor, as an icon, a fading strip and a text anchored
 * to one another, so that later only the text changes through setAmount().
 */
#include "game/ui/controls/currency/StaminaValueLabel.h"

#include "engine/display/Image.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/ui/FontHelper.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/ExtendedAssetManager.h"
#include "game/utils/StringUtils.h"

namespace tarrowind {

StaminaValueLabel::StaminaValueLabel() : SpriteBase(false, 0, 0)
{
    setLayout(AnchorLayout{});
    const auto strip = addChild(make<Quad>(STRIP_SIZE.width, STRIP_SIZE.height, STRIP_COLOR));
    strip->setVertexAlpha(Quad::TopRight, 0);
    strip->setVertexAlpha(Quad::BottomRight, 0);
    const auto icon = addChild(LobbyAssets::manager().getImage("stamina-icon"));
    _amountLabel = addChild(make<Label>(TextRenderUtils::createCenteredRenderer(FontHelper::ROBOTO_BOLD_DESC(), 26)));

    // The layout data name the icon and the strip as anchors, so both must exist by now. The
    // amount is centred on the strip, not on the whole label.
    setLayoutData(*icon, AnchorLayoutData{.left = 0, .verticalCenter = 0});
    setLayoutData(*strip, AnchorLayoutData{.left = -10, .verticalCenter = 0, .leftAnchorDisplayObject = icon});
    setLayoutData(
        *_amountLabel,
        AnchorLayoutData{.horizontalCenter = 0, .verticalCenter = 0, .horizontalCenterAnchorDisplayObject = strip});
    // Needs _amountLabel, so it comes after the label is made; X0 shows until the owner sets a
    // price.
    setAmount(0);
}

void StaminaValueLabel::setAmount(double amount)
{
    _amountLabel->setText(StringUtils::format("X{0}", amount));
}

} // namespace tarrowind
