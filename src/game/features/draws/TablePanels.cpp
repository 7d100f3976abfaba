#include "game/features/draws/TablePanels.h"

#include "engine/display/Image.h"
#include "engine/display/SlicedImage.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/utils/DeviceHelper.h"

#include <algorithm>

namespace tarrowind {

TablePanel::TablePanel(const char* background, std::vector<Decal> decals)
    : SpriteBase(false), _background(background), _decals(std::move(decals))
{
    setLayout(AnchorLayout{});
}

namespace {

/// The cloth of a table top starts this far in from the picture's sides and runs between its rounded corners.
constexpr double PICTURE_WIDTH = 1422;
constexpr double CLOTH_INSET = 236;
constexpr Rect CLOTH_MIDDLE{CLOTH_INSET + 24, 120, PICTURE_WIDTH - 2 * (CLOTH_INSET + 24), 400};
/// How far in from the screen's sides the cloth starts on a phone; a narrower screen keeps that margin.
constexpr double CLOTH_MARGIN = 93;

} // namespace

void TablePanel::onInitialize()
{
    // On a screen narrower than a phone the cloth gives way in its middle, so that its border stays on the screen.
    const auto background = addChild(CTAAssets::manager().getScale9Image(_background, CLOTH_MIDDLE.x, CLOTH_MIDDLE.y,
                                                                         CLOTH_MIDDLE.width, CLOTH_MIDDLE.height));
    background->setName("tableTop");
    background->setWidth(std::min(background->width(), DeviceHelper::gameWidth() + 2 * (CLOTH_INSET - CLOTH_MARGIN)));
    setLayoutData(*background, centerInParent());
    for (const auto& decal : _decals) {
        _decalImages.push_back(CTAAssets::manager().getImage(decal.image));
        setLayoutData(*_decalImages.back(), centerInParent(decal.x * DeviceHelper::gameWidth() / 2, decal.y));
    }
}

void TablePanel::onAddedToStage()
{
    for (const auto& decal : _decalImages)
        addChild(decal);
}

// The cards are dealt in the middle of the table, so the decals keep to its edges.
TablePanelLeft::TablePanelLeft()
    : TablePanel("cta-bg-left", {{"cta-pouch", -0.74, -150},
                                 {"cta-talisman", 0.8, -170},
                                 {"cta-scroll", -0.76, 150},
                                 {"cta-coin", 0.7, 190},
                                 {"cta-coin", 0.82, 160}})
{
}

TablePanelCenter::TablePanelCenter() : TablePanel("cta-bg-centre", {{"cta-candle1", -0.82, -120}}) {}

TablePanelRight::TablePanelRight()
    : TablePanel("cta-bg-right", {{"cta-daisy", -0.8, -170},
                                  {"cta-feather", 0.76, -160},
                                  {"cta-crystal", -0.78, 130},
                                  {"cta-candle2", 0.82, 110},
                                  {"cta-rune1", -0.62, 230},
                                  {"cta-rune2", 0.62, 240}})
{
}

} // namespace tarrowind
