/*
 * Keeps five prize tiles level with the bands of a scrolling ranking. The list's signals drive
 * everything: headers that come and go update a map by group index, while a scroll or a reset runs
 * one pass that collects the bands in view, deals them out to the tiles and then positions the
 * tiles. A tile copies the slot of its band, draws an icon for the reward and opens the reward
 * popup when pressed. Nothing moves until a list has been set, and the list is held weakly, so a
 * pass ends early once it is gone.
 */
#include "game/features/leaderboards/prizes/LeaderBoardPrizeContainer.h"

#include "engine/ui/PopUpManager.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/core/Debug.h"
#include "game/features/leaderboards/list/LeaderBoardList.h"
#include "game/features/leaderboards/popups/LeaderBoardRewardPopUp.h"
#include "game/model/content/GameContent.h"
#include "game/model/content/Localization.h"
#include "game/ui/DisplayUtil.h"
#include "game/ui/FontHelper.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/theme/UITheme.h"
#include "game/ui/tiles/UICharacterIcon.h"
#include "game/utils/MathUtil.h"
#include "proto/Cards.h"

#include <algorithm>

namespace tarrowind {

// A tile.

LeaderBoardPrize::LeaderBoardPrize() : SpriteBase(true, 0, 0) {}

void LeaderBoardPrize::onInitialize()
{
    setLayout(AnchorLayout{});
    _button = addChild(make<Button>());
    _button->setName("prizeTile");
    UITheme::setButtonCommonSkins(*_button, "rewardTile");
    // Reads the slot at the moment of the press, so this one handler serves every band the tile is
    // given later.
    _button->onTriggered.add(*this, [this] {
        if (_slot && _slot->leaderboardReward)
            PopUpManager::instance().addPopUp(
                make<LeaderBoardRewardPopUp>(*_slot->leaderboardReward, _leaderBoardIndex, _period));
    });
}

void LeaderBoardPrize::onAddedToStage()
{
    SpriteBase::onAddedToStage();
    setShown(false);
}

// Enabled doubles as the shown state, because isShown() reads it. Change both flags here only, or
// the search for a free tile goes wrong.
void LeaderBoardPrize::setShown(bool shown)
{
    setEnabled(shown);
    setVisible(shown);
}

void LeaderBoardPrize::setLeaderBoard(const LeaderBoardListHeaderRenderer* header)
{
    // Cleared first, so that the early return below leaves no index of an earlier band behind.
    _leaderBoardIndex = 0;
    if (!header || !header->hasData()) {
        setShown(false);
        return;
    }
    _period = header->getPeriod();
    _leaderBoardIndex = header->groupIndex();
    setPrize(&header->data());
}

void LeaderBoardPrize::setPrize(const proto::LeaderboardSlotsTO* slot)
{
    if (!slot)
        return;
    _slot = *slot;
    // The old icon goes before the check for a reward, so a band without a prize does not keep the
    // picture of the previous one.
    if (_icon)
        std::exchange(_icon, nullptr)->removeFromParent(true);
    if (!slot->leaderboardReward) {
        setShown(false);
        return;
    }
    setShown(true);
    _icon = addChild(makeIcon());
    // The icon lies over the button, so it must let touches through for the tile to open its
    // popup.
    _icon->setTouchable(false);
    setLayoutData(*_icon, centerInParent());
}

std::shared_ptr<DisplayObject> LeaderBoardPrize::makeIcon() const
{
    using enum proto::LeaderboardRewardsType;
    const auto& assets = LobbyAssets::manager();
    // Needs a slot that has a reward; setPrize() checks this before it calls.
    const proto::LeaderboardRewardTO& reward = *_slot->leaderboardReward;
    const std::string id = reward.rewardId.value_or("");
    const auto scaled = [](std::shared_ptr<DisplayObject> icon, double scale) {
        icon->setScale(scale);
        return icon;
    };
    // A missing type is read as the enum's zero value and goes through the same switch.
    switch (reward.rewardType.value_or(static_cast<proto::LeaderboardRewardsType>(0))) {
    case LeaderboardReward_Resource: return scaled(assets.getImage(id + "_resource"), 0.7);
    case LeaderboardReward_Gems: return scaled(assets.getImage("leaderboard_pouch"), 0.5);
    case LeaderboardReward_Coins: return scaled(assets.getImage("coin"), 0.5);
    case LeaderboardReward_Card: {
        auto portrait = make<UICharacterIcon>();
        portrait->setShowBackgroundImage(false);
        portrait->setIcon(GameContent::instance().getCard(id).graphicId);
        return scaled(portrait, 0.6);
    }
    }
    // Any type without a case ends here and still gets a picture, since the caller uses the
    // returned icon without a null check.
    Debug::logError("LeaderBoard Reward: Unknown resource type! " + id);
    return scaled(assets.getImage("ankh_resource"), 0.7);
}

// The column.

LeaderBoardPrizeContainer::LeaderBoardPrizeContainer() : SpriteBase(true, NaN, NaN) {}

void LeaderBoardPrizeContainer::onInitialize()
{
    // placeTiles() sets the positions by hand, so no layout may move the tiles.
    setLayout(NoLayout{});
    for (auto& tile : _tiles)
        tile = addChild(make<LeaderBoardPrize>());

    const auto caption = addChild(make<Label>(TextRenderUtils::createCenteredRenderer(FontHelper::ROBOTO_DESC(), 16),
                                              Localization::getText("leaderBoardPrizePositionRewardText")));
    caption->setName("prizeCaption");
    caption->setBackgroundSkin(LobbyAssets::manager().getScale9Image("roundedFrame", 12, 12, 16, 6));
    caption->setPadding({.top = 5, .right = 4, .left = 4});
    // The height is read on the next line and has to be measured by then. A caption 30 high lands
    // at y = -28, with its lower edge at 2.
    caption->validate();
    caption->setPosition(0, 2 - caption->height());
}

void LeaderBoardPrizeContainer::onCreationComplete()
{
    if (const auto list = _list.lock())
        _listBounds = DisplayUtil::getGlobalBounds(*list);
}

void LeaderBoardPrizeContainer::setLeaderBoardList(std::shared_ptr<LeaderBoardList> list)
{
    // Null is ignored, and so is another list while the first one is alive.
    if (!_list.expired() || !list)
        return;
    _list = list;
    _listBounds = DisplayUtil::getGlobalBounds(*list);
    list->rendererAdded.add(_listening, [this](ItemRendererBase& renderer) {
        // Only headers are tracked; the ranking's ordinary rows fail the cast. The map holds plain
        // pointers, which is why rendererRemoved has to take them out again.
        if (auto* header = dynamic_cast<LeaderBoardListHeaderRenderer*>(&renderer))
            _headers[header->groupIndex()] = header;
    });
    list->rendererRemoved.add(_listening, [this](ItemRendererBase& renderer) {
        if (auto* header = dynamic_cast<LeaderBoardListHeaderRenderer*>(&renderer)) {
            const auto found = _headers.find(header->groupIndex());
            // A band may already have a new header when its old one is removed. If B has replaced
            // A under index 3, removing A must leave the entry for B alone.
            if (found != _headers.end() && found->second == header)
                _headers.erase(found);
        }
    });
    // Positions are final once the list has scrolled in its layout pass, so the tiles follow in the same frame.
    list->scrolled.add(_listening, [this] { recompute(); });
    list->reset.add(_listening, [this] {
        // New data can leave the same bands in view; without the flag assignTiles() would see no
        // change and keep the old prizes.
        _dataReset = true;
        recompute();
    });
}

void LeaderBoardPrizeContainer::processListPrizes(const std::map<int, LeaderBoardListHeaderRenderer*>& headers,
                                                  const Rect& listBounds, std::vector<int>& shown)
{
    shown.clear();
    for (const auto& [group, header] : headers) {
        const bool isInView = DisplayUtil::getGlobalBounds(*header).intersects(listBounds);
        if (isInView && header->groupChildrenAmount() > 0 && std::ranges::find(shown, group) == shown.end())
            shown.push_back(group);
    }
}

void LeaderBoardPrizeContainer::recompute()
{
    if (_list.expired())
        return;
    // The order matters: the first step fills _shownSlots for the other two, and tiles can be
    // placed only after they know their bands.
    processListPrizes(_headers, _listBounds, _shownSlots);
    assignTiles();
    placeTiles();
}

void LeaderBoardPrizeContainer::assignTiles()
{
    // By the bands themselves, not their number: one band may leave the view as another enters.
    std::vector<int> slots = _shownSlots;
    std::ranges::sort(slots);
    // While the same bands stay in view, scrolling only moves the tiles and does not rebuild their
    // icons.
    if (slots == _assignedSlots && !_dataReset)
        return;
    _dataReset = false;
    _assignedSlots = std::move(slots);

    for (const auto& tile : _tiles)
        tile->setShown(false);
    // A band without a prize leaves its tile hidden, so the next band takes that same tile. With
    // prizes for bands 1 and 3 only, band 2 uses no tile up.
    for (const int group : _shownSlots) {
        const auto free = std::ranges::find_if(_tiles, [](const auto& tile) { return !tile->isShown(); });
        // With all five tiles shown, further bands go without, and placeTiles() skips them.
        if (free == _tiles.end())
            break;
        (*free)->setLeaderBoard(_headers.at(group));
    }
}

void LeaderBoardPrizeContainer::placeTiles()
{
    // recompute() has just checked that the list is alive, so the lock is not tested again.
    const auto list = _list.lock();
    const Rect listOnStage = DisplayUtil::getGlobalBounds(*list);
    for (const int group : _shownSlots) {
        // The shown check is needed because hiding a tile does not clear its index, so a hidden
        // one could still match the band.
        const auto tile = std::ranges::find_if(
            _tiles, [group](const auto& each) { return each->isShown() && each->leaderBoardIndex() == group; });
        const auto header = _headers.find(group);
        if (tile == _tiles.end() || header == _headers.end())
            continue;
        const double tileHeight = (*tile)->height();
        const double headerY = DisplayUtil::getGlobalBounds(*header->second).y;
        // The tile sits 6 below the top of its header but stays inside the list. With the list at
        // 200, 600 high, and a tile of 100, a header at 260 gives 66, one at 150 gives -44 and so
        // 0, and one at 750 gives 556 and so 500. In a column also 600 high, the alpha falls from
        // 1 at y = 0 through 0.55 at 250 to 0.1 at 500.
        const double y = MathUtil::fClamp(headerY - listOnStage.y + 6, 0, list->height() - tileHeight);
        (*tile)->setY(y);
        (*tile)->setAlpha(MathUtil::fClamp(MathUtil::lerp(1, 0.1, y / (height() - tileHeight)), 0, 1));
    }
}

void LeaderBoardPrizeContainer::onDispose()
{
    // The handlers capture this column, and the list may outlive it, so they are dropped before
    // the rest is disposed of.
    _listening.reset();
    SpriteBase::onDispose();
}

} // namespace tarrowind
