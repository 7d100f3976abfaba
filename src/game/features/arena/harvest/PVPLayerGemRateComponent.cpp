/*
 * Builds a badge from a divider, a gem and a centred column with the daily figure above its unit.
 * setData may run before or after onInitialize: it keeps the figure as text in _figureText and
 * writes it to the label if that exists, and onInitialize ends by writing the text kept so far.
 */
#include "game/features/arena/harvest/PVPLayerGemRateComponent.h"

#include "engine/display/Image.h"
#include "engine/display/SlicedImage.h"
#include "engine/ui/controls/Label.h"
#include "game/features/arena/harvest/DailyGems.h"
#include "game/model/content/Localization.h"
#include "game/model/pvp/PvPMapMatch.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/ExtendedAssetManager.h"
#include "game/ui/theme/UITheme.h"

namespace tarrowind {

PVPLayerGemRateComponent::PVPLayerGemRateComponent() : SpriteBase(false, WIDTH, 0)
{
    setLayout(AnchorLayout{});
}

void PVPLayerGemRateComponent::onInitialize()
{
    setBackgroundSkin(make<Scale3Image>(UITheme::levelFadeBoxBackgroundTextures()));

    const auto divider = addChild(LobbyAssets::manager().getImage("vertical-divider"));
    divider->setScaleY(0.3);
    setLayoutData(*divider, AnchorLayoutData{.left = 14, .verticalCenter = 0});
    const auto gem = addChild(LobbyAssets::manager().getImage("gems"));
    gem->setScale(0.35);
    setLayoutData(*gem, AnchorLayoutData{.left = 12, .verticalCenter = 0, .leftAnchorDisplayObject = divider});

    // The figure and its unit share the room right of the gem.
    const auto column =
        addChild(make<LayoutGroup>(VerticalLayout{.gap = 0, .horizontalAlign = HorizontalAlign::Center}));
    _figure = createLabel(UITheme::bmFrontenacTwentyFourWhiteCenterTextRenderer, column.get());
    _figure->setName("dailyGems");
    _perDay = createLabel(UITheme::bmFrontenacFifteenWhiteCenterTextRenderer, column.get());
    _perDay->setText(Localization::getText("pvpLayerPerDay"));
    // Both labels get the same fixed width, 200 - 80 = 120, so the column does not shift when the
    // figure grows by a digit.
    for (const auto& label : {_figure, _perDay})
        label->setWidth(WIDTH - 80);
    setLayoutData(*column, AnchorLayoutData{.right = 6, .verticalCenter = 0});
    _figure->setText(_figureText);
}

void PVPLayerGemRateComponent::setData(const PvPMapLayer& layer)
{
    // A layer without a rate yields nothing that could be counted.
    const auto gems = dailyGemsOf(layer.locationID, layer.layerNumber);
    // The test is for an empty optional, not for zero: a rate of 0 reads "0", and only a missing
    // one reads "-".
    _figureText = gems ? std::to_string(*gems) : std::string("-");
    if (_figure)
        _figure->setText(_figureText);
}

} // namespace tarrowind
