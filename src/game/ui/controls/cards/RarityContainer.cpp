/*
 * Draws a row of full and empty stars. The setters record values and mark the row stale, and
 * `draw()` then rebuilds it once, however many setters ran before. Until the icon and both
 * rarities are set, nothing is built and the mark stays.
 */
#include "game/ui/controls/cards/RarityContainer.h"

#include "engine/display/Image.h"
#include "game/core/Debug.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/ExtendedAssetManager.h"
#include "proto/Cards.h"

#include <algorithm>

namespace tarrowind {

RarityContainer::RarityContainer(std::string icon, bool useMaxRarityOnly)
    : LayoutGroup(HorizontalLayout{}), _useMaxRarityOnly(useMaxRarityOnly)
{
    setRarityIcon(std::move(icon));
}

void RarityContainer::setFromCardTemplateTO(const proto::CardTemplateTO& card)
{
    // With the maximum used for both values, no empty star appears.
    setRarity(_useMaxRarityOnly ? card.maxRarity : card.rarity);
    setMaxRarity(card.maxRarity);
}

void RarityContainer::setRarity(int rarity)
{
    if (rarity < 1)
        Debug::logError("Invalid value for current rarity " + std::to_string(_rarity));
    _isStale |= change(_rarity, std::max(rarity, 1));
}

void RarityContainer::setMaxRarity(int maxRarity)
{
    if (maxRarity < 1)
        Debug::logError("Invalid value for max rarity " + std::to_string(_maxRarity));
    _isStale |= change(_maxRarity, maxRarity);
}

void RarityContainer::setRarityIcon(std::string icon)
{
    _isStale |= change(_icon, std::move(icon));
    // `row` is a copy of the layout, so the new gap needs `setLayout()` to take effect.
    if (auto row = std::get<HorizontalLayout>(layout()); _icon == "starBig") {
        row.gap = BIG_STAR_GAP;
        setLayout(row);
    }
}

void RarityContainer::draw()
{
    if (_isStale && !_icon.empty() && _rarity > 0 && _maxRarity > 0) {
        _isStale = false;
        removeChildren(true);
        // Rarity 3 with maximum 5 gives three full stars and two empty ones; rarity 6 with maximum
        // 5 gives six full ones.
        for (int star = 0; star < std::min(std::max(_rarity, _maxRarity), MOST_STARS); ++star)
            addChild(LobbyAssets::manager().getImage(star < _rarity ? _icon : _icon + "Empty"));
    }
    LayoutGroup::draw();
}

} // namespace tarrowind
