/*
 * Fills a scrolling list with the reward rows of the signed-in player and scrolls it down by
 * itself one time. Each scroll signal defers a check until the layout has settled, and the first
 * check that finds enough overflow starts the movement.
 */
#include "game/ui/rewards/BattleRewardsContainer.h"

#include "game/model/player/AccountManager.h"
#include "game/ui/rewards/BattleRewardListItemRenderer.h"
#include "platform/Timers.h"

namespace tarrowind {

BattleRewardsContainer::BattleRewardsContainer(Descriptions descriptions)
    : SpriteBase(true, 0, 0), _list(addChild(make<List<BattleRewardListData>>()))
{
    setLayout(AnchorLayout{});
    setLayoutData(*_list, fillParent());
    _list->setSelectable(false);
    _list->setHorizontalScrollPolicy(ScrollPolicy::Off);
    _list->scrolled.add(*this, [this] {
        // The list may be given several sizes within one layout pass; only the last one counts.
        if (!_hasAutoScrolled)
            callLater(*this, &BattleRewardsContainer::startAutoScroll);
    });
    // Installs the renderer factory before the first items arrive.
    setLocationId({});
    setRewards(descriptions);
}

void BattleRewardsContainer::setRewards(Descriptions descriptions)
{
    _list->setItems(rewardRowsFor(signedInPlayer(), descriptions));
}

void BattleRewardsContainer::setLocationId(std::string locationId)
{
    _locationId = std::move(locationId);
    // The id is captured by value, so a change of location needs a new factory.
    _list->setItemRendererFactory([id = _locationId] { return make<BattleRewardListItemRenderer>(id); });
}

void BattleRewardsContainer::startAutoScroll()
{
    const double end = _list->maxVerticalScrollPosition();
    // Checked again, since several calls may be waiting when the first one runs. A short list
    // leaves the flag unset and can still scroll after it grows.
    if (_hasAutoScrolled || end <= LEAST_AUTO_SCROLL)
        return;
    _hasAutoScrolled = true;
    // The duration grows with the distance, which keeps the pace even: 200 points take 30 seconds.
    _list->scrollToPosition(NaN, end, end * AUTO_SCROLL_SECONDS_PER_POINT);
}

} // namespace tarrowind
