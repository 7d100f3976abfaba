/*
 * Builds an icon with a text beside it and keeps that text in step with a number and a prefix.
 * Both setters store their part and go through `updateLabel`, which writes the whole text anew, so
 * they may be called in any order.
 */
#include "game/ui/controls/HonourPoints.h"

#include "engine/display/Image.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/ui/FontHelper.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/ExtendedAssetManager.h"
#include "game/utils/StringUtils.h"

namespace tarrowind {

HonourPoints::HonourPoints() : SpriteBase(false, 0, 0)
{
    setLayout(AnchorLayout{});
    _label = addChild(make<Label>(TextRenderUtils::createRenderer(FontHelper::ROBOTO_ITALIC_DESC(), 20)));
    const auto icon = addChild(LobbyAssets::manager().getImage("honourPoints"));
    // The label hangs on the icon and not on the control's edge: it starts 10 to the right of the
    // icon and is centred on it, 1 off the exact middle.
    setLayoutData(*_label, AnchorLayoutData{.left = 10,
                                            .verticalCenter = 1,
                                            .leftAnchorDisplayObject = icon,
                                            .verticalCenterAnchorDisplayObject = icon});
    updateLabel();
}

void HonourPoints::setHonourPoints(int points)
{
    _honourPoints = points;
    updateLabel();
}

void HonourPoints::setHonourPointsLabelPrefix(std::string prefix)
{
    _prefix = std::move(prefix);
    updateLabel();
}

void HonourPoints::updateLabel()
{
    // Nothing is put between the parts: "Total:" and 5 give "Total:5", so a prefix must bring its
    // own space.
    _label->setText(StringUtils::format("{0}{1}", _prefix, _honourPoints));
}

} // namespace tarrowind
