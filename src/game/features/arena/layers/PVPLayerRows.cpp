/*
 * Wraps PVPLayerEntry for its two places on the layers screen: the master's panel with a
 * first-place image, and the list rows with a Roman rank. Both keep a column of RANK_WIDTH at the
 * left and start the entry at ENTRY_LEFT, and both answer isOccupied from the entry. The entry is
 * made during initialization, so code that can run earlier has to check for it or force it. On
 * disposal both release the entry's cards before the base class takes over.
 */
#include "game/features/arena/layers/PVPLayerRows.h"

#include "engine/display/Image.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/layout/LayoutData.h"
#include "engine/ui/scrolling/ListBase.h"
#include "game/features/arena/layers/PVPLayerEntry.h"
#include "game/ui/DisplayUtil.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/ExtendedAssetManager.h"
#include "game/ui/layout/StretchDivider.h"
#include "game/ui/theme/UITheme.h"

namespace tarrowind {

namespace {

constexpr double RANK_WIDTH = 64;
constexpr double ENTRY_LEFT = RANK_WIDTH + 6;

std::shared_ptr<StretchDivider> addDivider(LayoutGroup& holder)
{
    auto divider = holder.addChild(make<StretchDivider>("pvp-divider-1", "pvp-divider-2"));
    setLayoutData(*divider, AnchorLayoutData{.bottom = 0, .left = 0});
    return divider;
}

} // namespace

PVPTopPlayer::PVPTopPlayer(double width, double height) : SpriteBase(false, width, height)
{
    setLayout(AnchorLayout{});
}

void PVPTopPlayer::onInitialize()
{
    const auto place = addChild(LobbyAssets::manager().getImage("first-place"));
    // Centres the image in the rank column: an image 50 wide starts at (64 - 50) / 2 = 7.
    setLayoutData(*place, AnchorLayoutData{.left = (RANK_WIDTH - place->width()) / 2, .verticalCenter = 0});
    _entry = addChild(make<PVPLayerEntry>(width() - ENTRY_LEFT, height() - 8));
    _entry->setName("masterEntry");
    setLayoutData(*_entry, AnchorLayoutData{.left = ENTRY_LEFT, .verticalCenter = -2});
    addDivider(*this)->setStretchWidth(width());
}

void PVPTopPlayer::setData(const PvPMapLayer& layer)
{
    // The entry used on the next line is created in onInitialize, so that must have run before the
    // data can go in.
    validate();
    _entry->setData(layer);
}

bool PVPTopPlayer::isOccupied() const
{
    // Before initialization there is no entry, and the answer is false.
    return _entry && _entry->isOccupied();
}

void PVPTopPlayer::onDispose()
{
    if (_entry)
        _entry->releaseCards();
    SpriteBase::onDispose();
}

void PVPLayerListItemRenderer::initialize()
{
    ItemRendererBase::initialize();
    setLayout(AnchorLayout{});
    setSize(_width, HEIGHT);
    setTouchable(false);

    _rank = addChild(make<Label>(UITheme::bmFrontenacTwentyNineWhiteLeftTextRenderer));
    _rank->setName("rank");
    setLayoutData(*_rank, AnchorLayoutData{.left = 12, .verticalCenter = 0});
    _entry = addChild(make<PVPLayerEntry>(_width - ENTRY_LEFT, HEIGHT - 6));
    setLayoutData(*_entry, AnchorLayoutData{.left = ENTRY_LEFT, .verticalCenter = -2});
    _divider = addDivider(*this);
    _divider->setStretchWidth(_width);
}

void PVPLayerListItemRenderer::commitData()
{
    // Indices start at 0 and the master, who holds rank I, is not in the list, so the first row is
    // 2, "II".
    _rank->setText(DisplayUtil::arabicToRoman(index() + 2));
    _entry->setData(data());
    // The last row has no divider: of five rows, 0 to 3 show it and 4 does not. It is set both
    // ways because a row may be reused at another index.
    _divider->setVisible(owner() && index() < owner()->itemCount() - 1);
}

bool PVPLayerListItemRenderer::isOccupied() const
{
    return _entry && _entry->isOccupied();
}

void PVPLayerListItemRenderer::onDispose()
{
    if (_entry)
        _entry->releaseCards();
    ItemRendererBase::onDispose();
}

} // namespace tarrowind
