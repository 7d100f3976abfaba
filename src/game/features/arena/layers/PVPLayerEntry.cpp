/*
 * Lays out one layer as a row: name and level, a slot for its worth, a divider and the defender's
 * cards. The constructor fixes all sizes and the greatest number of tiles from the given width and
 * height, and setData can then fill the same entry again for other layers. setData first works out
 * _occupied, which showPreviousOccupation reads, and the result of that decides which of the two
 * components in the slot is visible. The player's present and past holdings are read during
 * setData, so a later change shows only after another call.
 */
#include "game/features/arena/layers/PVPLayerEntry.h"

#include "base/Numbers.h"
#include "engine/display/Image.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/core/Constants.h"
#include "game/features/arena/harvest/DailyGems.h"
#include "game/features/arena/harvest/PVPLayerGemRateComponent.h"
#include "game/features/arena/harvest/PVPLayerReclaimComponent.h"
#include "game/model/content/Localization.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/GamePlayer.h"
#include "game/model/pvp/PvPMapMatch.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/ExtendedAssetManager.h"
#include "game/ui/theme/UITheme.h"
#include "game/ui/tiles/CharacterProfileItemRenderer.h"
#include "game/utils/MathUtil.h"
#include "game/utils/StringUtils.h"

#include <algorithm>

namespace tarrowind {

namespace {

constexpr double GAP = 10;
constexpr double CARD_GAP = 5;
constexpr double TILE_WIDTH = 117;
constexpr double TILE_HEIGHT = 144;

} // namespace

PVPLayerEntry::PVPLayerEntry(double width, double height)
    : LayoutGroup(HorizontalLayout{.gap = GAP, .verticalAlign = VerticalAlign::Middle}), _height(height)
{
    setTouchable(false);
    // A height of 83 gives 77 / 144, about 0.535, which makes a tile about 62.6 wide and four of
    // them with three gaps about 265.
    const double tileScale = (height - 6) / TILE_HEIGHT;
    const double cardsWidth = TEAM_SLOTS * TILE_WIDTH * tileScale + (TEAM_SLOTS - 1) * CARD_GAP;
    // The name takes what the worth, the divider and the cards leave.
    const double nameWidth =
        std::clamp(width - PVPLayerReclaimComponent::WIDTH - cardsWidth - 4 * GAP - 2, 110.0, 220.0);

    const auto names = addChild(make<LayoutGroup>(VerticalLayout{.gap = 2}));
    _name = names->addChild(make<Label>(UITheme::bmFrontenacTwentyWhiteBoldLeftTextRenderer));
    _name->setName("defenderName");
    _name->setWordWrap(true);
    _name->setWidth(nameWidth);
    _level = names->addChild(make<Label>(UITheme::bmRobotoFifteenWhiteLeftTextRenderer));
    _level->setName("defenderLevel");
    _level->setWidth(nameWidth);

    // One slot for either, so that the cards of every entry line up.
    const auto worth = addChild(make<LayoutGroup>(AnchorLayout{}));
    worth->setSize(PVPLayerReclaimComponent::WIDTH, height);
    _gemRate = worth->addChild(make<PVPLayerGemRateComponent>());
    _gemRate->setHeight(height * 0.8);
    setLayoutData(*_gemRate, centerInParent());
    _reclaim = worth->addChild(make<PVPLayerReclaimComponent>());
    _reclaim->setVisible(false);
    setLayoutData(*_reclaim, centerInParent());

    const auto divider = addChild(LobbyAssets::manager().getImage("vertical-divider"));
    // Uses the height the image has before scaling, so that the divider ends up at 80 percent of
    // the entry's height.
    divider->setScaleY(height * 0.8 / divider->height());

    // A team has four places, but a reply may name more defenders: as many tiles as fit whole in the room left, and
    // never fewer than a team's.
    const double room = width - nameWidth - PVPLayerReclaimComponent::WIDTH - divider->width() - 3 * GAP;
    const double tileWidth = TILE_WIDTH * tileScale;
    // A row of n tiles has only n - 1 gaps, so one gap is added to the room before dividing. With
    // tiles 62.6 wide and a room of 351, 356 / 67.6 is about 5.3, so five fit.
    _mostTiles =
        std::max(TEAM_SLOTS, static_cast<std::size_t>(std::max(0, toInt((room + CARD_GAP) / (tileWidth + CARD_GAP)))));

    // The scale shrinks the gap as well.
    _cards = addChild(
        make<LayoutGroup>(HorizontalLayout{.gap = CARD_GAP / tileScale, .verticalAlign = VerticalAlign::Middle}));
    _cards->setName("defenderCards");
    _cards->setTouchable(false);
    _cards->setScale(tileScale);
    // Puts four empty tiles in place before any data arrives.
    fillCards({});
}

void PVPLayerEntry::setData(const PvPMapLayer& layer)
{
    const auto* occupation = signedInProfile().getOccupiedLocation(layer.locationID);
    // A player may hold another layer of the same location, so the layer number has to match too.
    _occupied = occupation && occupation->layerNumber == layer.layerNumber;

    // Set even when the bar hides it: a reused row must not keep another layer's figure.
    _gemRate->setData(layer);
    const bool reclaim = showPreviousOccupation(layer);
    _reclaim->setVisible(reclaim);
    _gemRate->setVisible(!reclaim);

    _name->setText(layer.playerName);
    const std::string level = layer.playerLevel == 0 ? std::string("-") : std::to_string(layer.playerLevel);
    _level->setText(StringUtils::format(Localization::getText("pvpLayerCharacterLevel"), level));
    fillCards(layer.characterCards);
}

// Fills the reclaim bar only when it returns true; otherwise the bar keeps its old values and
// setData hides it.
bool PVPLayerEntry::showPreviousOccupation(const PvPMapLayer& layer)
{
    const auto* previous = signedInPlayer().getPreviouslyOccupiedPvPData(layer.locationID);
    if (!previous || previous->previouslyOccupiedLayers.empty() || _occupied)
        return false;
    const auto held = std::ranges::find(previous->previouslyOccupiedLayers, layer.layerNumber,
                                        &proto::PVPLayerOccupiedLengthTO::layer);
    if (held == previous->previouslyOccupiedLayers.end())
        return false;

    // The share of a day held, with anything beyond a day counted as a full one: 6 hours,
    // 21,600,000 ms, give 0.25.
    const double share = MathUtil::fClamp(
        static_cast<double>(held->occupationLength) / Constants::TWENTY_FOUR_HOURS_IN_MILLISECONDS, 0, 1);
    // The total must go in before the value, since only setValue rewords the caption. A layer
    // without a rate sets 0, which also replaces the total of the layer shown before.
    _reclaim->setTotalGemAmount(dailyGemsOf(layer.locationID, layer.layerNumber).value_or(0));
    _reclaim->setValue(share);
    return true;
}

void PVPLayerEntry::fillCards(const CharacterCards& cards)
{
    // Two cards give four tiles, the last two empty; seven cards where five fit give five, and the
    // other two are not shown.
    const std::size_t count = std::min(std::max(TEAM_SLOTS, cards.size()), _mostTiles);
    // Tiles are added but never removed, so a reused entry makes new ones only when it needs more
    // than ever before.
    while (_tiles.size() < count) {
        _tiles.push_back(_cards->addChild(make<CharacterProfileItemRenderer>()));
        _tiles.back()->setTouchable(false);
    }
    for (std::size_t i = 0; i < _tiles.size(); ++i) {
        _tiles[i]->setVisible(i < count);
        // Hiding alone is not enough: the tile must also leave the layout, or it could still take
        // up room.
        setIncludeInLayout(*_tiles[i], i < count);
        if (i < count)
            _tiles[i]->setData({.card = i < cards.size() ? cards[i] : nullptr});
    }
}

// Clears the hidden tiles too, because fillCards leaves in them the card they showed last.
void PVPLayerEntry::releaseCards()
{
    for (const auto& tile : _tiles)
        tile->setData({});
}

} // namespace tarrowind
