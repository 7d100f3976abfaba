/*
 * Dresses a plain button as a nine-slice tile and marks the chosen one with a brightness filter
 * over the whole tile, so no second skin is needed.
 */
#include "game/features/settings/SelectableTile.h"

#include "engine/display/SlicedImage.h"
#include "engine/render/Filter.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/ExtendedAssetManager.h"
#include "game/ui/audio/AudioHelper.h"

namespace tarrowind {

SelectableTile::SelectableTile(double width, double height, FontDescription font, std::string label)
{
    constexpr double SLICE = 20;

    setSize(width, height);
    setDefaultSkin(LobbyAssets::manager().getScale9Image("ganeBibleBg", SLICE, SLICE, SLICE, SLICE));
    setLabelFactory(TextRenderUtils::createCenteredRenderer(std::move(font), 22));
    setLabel(std::move(label));
    setPadding(Insets{.right = 8, .left = 8});
    onTriggered.add(*this, [] { AudioHelper::instance().playAudio(AudioHelper::SELECT); });
}

void SelectableTile::setSelected(bool selected)
{
    constexpr double BRIGHTER = 0.1;

    _isSelected = selected;
    // Stays null for an unselected tile, so that the call below clears the filter. A chosen tile
    // gets a new filter in place of the old one, so choosing it twice does not brighten it twice.
    std::shared_ptr<ColorMatrixFilter> brighter;
    if (selected) {
        brighter = make<ColorMatrixFilter>();
        brighter->adjustBrightness(BRIGHTER);
    }
    setFilter(brighter);
}

} // namespace tarrowind
