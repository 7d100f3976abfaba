/*
 * Draws the backdrop for compared stats: an upright strip with rows of equal height across it,
 * each with a bar at its top. StatAttributesComparisonContainer reaches the rows through row and
 * adds its labels there.
 */
#include "game/features/team/stats/StatAttributesGrid.h"

#include "engine/display/SlicedImage.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/features/team/stats/Stat.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/ExtendedAssetManager.h"

namespace tarrowind {

StatAttributesGrid::StatAttributesGrid() : SpriteBase(false, 0, 0)
{
    const auto& lobby = LobbyAssets::manager();
    setLayout(AnchorLayout{});

    // Added before the rows, so that the bars are drawn across it.
    const auto column = addChild(lobby.getScale3Image("statsColumn", 20, 20, Scale3Textures::Direction::Vertical));
    setLayoutData(*column, AnchorLayoutData{.top = 0, .bottom = 0, .horizontalCenter = 0});

    const auto rows = addChild(
        make<LayoutGroup>(VerticalLayout{.horizontalAlign = HorizontalAlign::Justify, .distributeHeights = true}));
    setLayoutData(*rows, fillParent());
    // The vector starts empty, so this makes one row for each stat, and the row at an index
    // belongs to the stat at that index.
    while (_rows.size() < STATS.size()) {
        _rows.push_back(rows->addChild(make<LayoutGroup>(AnchorLayout{})));
        const auto bar = _rows.back()->addChild(lobby.getScale3Image("statsRow", 20, 20));
        bar->setHeight(BAR_HEIGHT);
        setLayoutData(*bar, AnchorLayoutData{.top = 0, .right = 0, .left = 0});
    }
}

} // namespace tarrowind
