#pragma once

#include "engine/ui/scrolling/List.h"
#include "game/ui/SpriteBase.h"
#include "proto/Rewards.h"

namespace tarrowind {

class DelayedCall;
class MenuAssetsLoadingScreen;
struct TouchEvent;

/// The dark veil over a panel whose rewards cannot be claimed, with a lock while they are still to be earned.
class CardCollectionRewardsLockOverlay : public SpriteBase {
public:
    CardCollectionRewardsLockOverlay();

    bool lockVisibility() const { return _lockVisibility; }
    void setLockVisibility(bool visible);

protected:
    void onInitialize() override;

private:
    std::shared_ptr<DisplayObject> _lock;
    bool _lockVisibility = true;
};

/// One reward of a collection: its icon and amount.
class CardCollectionRewardItemRenderer : public ItemRenderer<proto::CardCollectionRewardTO> {
public:
    CardCollectionRewardItemRenderer();

protected:
    void initialize() override;
    void commitData() override;
    void onTap() override {}

private:
    std::shared_ptr<DisplayObject> _icon;
    std::shared_ptr<Label> _amount;
};

/// A collection's rewards on the book's right page. A tap on the panel of a complete collection claims them, once.
class CardCollectionRewards : public SpriteBase {
public:
    /// Not bubbling; the collection's id.
    struct ClaimEvent : Event {
        ClaimEvent(EventType<ClaimEvent> type, std::string collectionId)
            : Event(type), collectionId(std::move(collectionId))
        {
        }

        std::string collectionId;
    };

    static constexpr EventType<ClaimEvent> REQUEST_REWARD_CLAIM{"CardCollectionRewards.REQUEST_REWARD_CLAIM"};
    static constexpr double WIDTH = 229;
    static constexpr double HEIGHT = 161;

    CardCollectionRewards();

    void setData(const proto::CardCollectionTO& collection, bool isComplete);
    /// A claim has been applied to the player.
    void onRewardsClaimed();

    const proto::Text& collectionId() const { return _collection.id; }
    bool isClaimPending() const { return _isClaimPending; }

protected:
    void onInitialize() override;
    void onDispose() override;

private:
    static constexpr double ROW_WIDTH = 210;
    static constexpr double SECONDS_PER_POINT = 0.15;

    bool hasRewards() const { return !_collection.cardCollectionRewards.empty(); }
    bool isClaimed() const;
    void showState();
    void setClaimPending(bool pending);
    void autoScroll();
    void onTouch(const TouchEvent& event);

    proto::CardCollectionTO _collection;
    bool _isComplete = false;
    bool _isClaimPending = false;
    std::optional<int> _touchId;
    Point _lastStep;
    std::shared_ptr<List<proto::CardCollectionRewardTO>> _rewardRow;
    std::shared_ptr<CardCollectionRewardsLockOverlay> _overlay;
    std::shared_ptr<Label> _claimTitle;
    std::shared_ptr<Label> _claimedTitle;
    std::shared_ptr<Label> _noRewardsTitle;
    std::shared_ptr<MenuAssetsLoadingScreen> _loader;
    std::shared_ptr<DelayedCall> _autoScrollStart;
};

} // namespace tarrowind
