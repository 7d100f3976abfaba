#include "game/features/draws/TablePanels.h"

#include "engine/display/Image.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/utils/DeviceHelper.h"

namespace tarrowind {

TablePanel::TablePanel(const char* background, std::vector<Decal> decals)
    : SpriteBase(false), _background(background), _decals(std::move(decals))
{
    setLayout(AnchorLayout{});
}

void TablePanel::onInitialize()
{
    setLayoutData(*addChild(CTAAssets::manager().getImage(_background)), centerInParent());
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
