/*
 * Draws a panel with a collection's rewards and turns a tap on it into a claim event. setData
 * stores the collection and refills the reward row; showState then works out the titles, the veil
 * and the lock from that data and from the signed-in player. A tap that passes the checks in
 * onTouch marks the panel pending and dispatches the event, and onRewardsClaimed later works out
 * the pending mark and the titles again. Claims under way are looked up in
 * PendingCollectionClaims, so a panel that did not send the claim itself shows it as pending too.
 */
#include "game/features/collection/rewards/CardCollectionRewards.h"

#include "engine/animation/Scheduler.h"
#include "engine/display/Image.h"
#include "engine/display/SlicedImage.h"
#include "engine/display/Touch.h"
#include "engine/render/Filter.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/features/collection/rewards/PendingCollectionClaims.h"
#include "game/model/content/GameContent.h"
#include "game/model/content/Localization.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/GamePlayer.h"
#include "game/shell/MenuAssetsLoadingScreen.h"
#include "game/ui/FontHelper.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/DynamicAssets.h"
#include "game/ui/audio/AudioHelper.h"
#include "game/ui/controls/CustomImageLoader.h"
#include "game/ui/theme/UITheme.h"
#include "game/ui/tiles/UICharacterIcon.h"
#include "proto/Cards.h"

#include <cmath>

namespace tarrowind {

namespace {

// Serves both as the panel's background and, tinted black at half opacity, as the overlay's veil,
// so the two share one texture.
std::shared_ptr<Scale9Image> scrollBackdrop()
{
    return ArcanaAssetManager::manager().getScale9Image("book-scrollBg", 45, 45, 10, 10);
}

// The scale applies to the reward's icon, the colour to the text of its amount.
struct RewardLook {
    double scale;
    std::uint32_t colour;
};

RewardLook lookOf(proto::CardCollectionRewardsType type)
{
    using enum proto::CardCollectionRewardsType;
    switch (type) {
    case CardCollection_Resource: return {0.6, 0xFFFFFF};
    case CardCollection_Gems: return {0.4, 0x00EBBA};
    case CardCollection_Coins: return {0.5, 0xFECA4F};
    case CardCollection_Card: return {0.5, 0xFFFFFF};
    case CardCollection_Tarot: return {0.6, 0xFFFFFF};
    }
    // Reached only by a type value without a case above: the icon keeps its natural size and the
    // amount is white.
    return {1, 0xFFFFFF};
}

} // namespace

CardCollectionRewardsLockOverlay::CardCollectionRewardsLockOverlay() : SpriteBase(false)
{
    setLayout(AnchorLayout{});
}

void CardCollectionRewardsLockOverlay::onInitialize()
{
    const auto veil = addChild(scrollBackdrop());
    veil->setColor(0x000000);
    veil->setAlpha(0.5);
    setLayoutData(*veil, fillParent());
    _lock = addChild(LobbyAssets::manager().getImage("lock"));
    _lock->setScale(0.5);
    setLayoutData(*_lock, centerInParent(0, 10));
    // setLockVisibility may have been called before the lock image existed, so the stored choice
    // is applied here.
    _lock->setVisible(_lockVisibility);
}

// Keeps the choice even while there is no lock image yet; onInitialize picks it up. The veil
// itself is shown or hidden through the whole overlay's visibility.
void CardCollectionRewardsLockOverlay::setLockVisibility(bool visible)
{
    _lockVisibility = visible;
    if (_lock)
        _lock->setVisible(visible);
}

CardCollectionRewardItemRenderer::CardCollectionRewardItemRenderer()
{
    setLayout(AnchorLayout{});
    setSize(75, 70);
}

void CardCollectionRewardItemRenderer::initialize()
{
    _amount = addChild(make<Label>());
    _amount->setHeight(24);
    _amount->setPadding({.top = 4, .right = 5, .left = 5});
    _amount->setBackgroundSkin(LobbyAssets::manager().getScale3Image("rarity_background", 20, 12));
    setLayoutData(*_amount, AnchorLayoutData{.bottom = 0, .horizontalCenter = 0});
}

// Can run again on the same renderer with another reward, so the old icon is removed first and the
// amount's renderer, whose colour depends on the type, is set anew. An amount of 3 reads "X3".
void CardCollectionRewardItemRenderer::commitData()
{
    using enum proto::CardCollectionRewardsType;
    const auto& reward = data();
    if (_icon)
        _icon->removeFromParent(true);

    const auto& lobby = LobbyAssets::manager();
    // Resources, cards and tarot cards pick their picture by this id; gems and coins have a fixed
    // image and do not use it.
    const auto id = reward.rewardId.value_or("");
    switch (reward.type) {
    case CardCollection_Resource: _icon = lobby.getImage(id + "_resource"); break;
    case CardCollection_Gems: _icon = lobby.getImage("gems"); break;
    case CardCollection_Coins: _icon = lobby.getImage("coin"); break;
    case CardCollection_Card: {
        auto portrait = make<UICharacterIcon>();
        portrait->setShowBackgroundImage(false);
        portrait->setIcon(GameContent::instance().getCard(id).graphicId);
        _icon = portrait;
        break;
    }
    case CardCollection_Tarot:
        _icon = make<CustomImageLoader>(DynamicAssets::getTarotCardThumbnailImagePath(id));
        break;
    }
    const auto look = lookOf(reward.type);
    _icon->setScale(look.scale);
    _icon->setTouchable(false);
    // Index 0 puts the icon beneath the amount label, which initialize added earlier and which
    // overlaps the icon's lower part.
    addChildAt(_icon, 0);
    setLayoutData(*_icon, AnchorLayoutData{.top = 0, .horizontalCenter = 0});

    _amount->setTextRendererFactory(
        TextRenderUtils::createCenteredRenderer(FontHelper::ROBOTO_BOLD_DESC(), 18, look.colour));
    _amount->setText("X" + std::to_string(reward.amount));
}

CardCollectionRewards::CardCollectionRewards() : SpriteBase(true, WIDTH, HEIGHT)
{
    setLayout(AnchorLayout{});
}

void CardCollectionRewards::onInitialize()
{
    const auto backdrop = scrollBackdrop();
    backdrop->setAlpha(0.75);
    setBackgroundSkin(backdrop);

    _rewardRow = addChild(make<List<proto::CardCollectionRewardTO>>());
    _rewardRow->setName("collectionRewards");
    _rewardRow->setItemRendererType<CardCollectionRewardItemRenderer>();
    _rewardRow->setLayout(HorizontalLayout{.gap = 5, .horizontalAlign = HorizontalAlign::Center});
    _rewardRow->setSize(ROW_WIDTH, 70);
    _rewardRow->setSelectable(false);
    _rewardRow->setScrollBarDisplayMode(ScrollBarDisplayMode::None);
    _rewardRow->setVerticalScrollPolicy(ScrollPolicy::Off);
    setLayoutData(*_rewardRow, AnchorLayoutData{.bottom = 25, .horizontalCenter = 0});

    // The order of the children matters: the overlay comes after the row and so darkens the
    // rewards, while the titles added below it stay bright on top of the veil.
    _overlay = addChild(make<CardCollectionRewardsLockOverlay>());
    setLayoutData(*_overlay, fillParent());

    _claimTitle = addChild(make<Label>(UITheme::bmFrontenacTwentyFourWhiteCenterTextRenderer));
    _claimTitle->setName("claimTitle");
    _claimTitle->setTouchable(false);
    _claimTitle->setWordWrap(true);
    setLayoutData(*_claimTitle, AnchorLayoutData{.top = 10, .right = 8, .left = 8});

    _claimedTitle = addChild(make<Label>(UITheme::bmFrontenacBoldFortyWhiteCenterTextRenderer,
                                         Localization::getText("cardCollectionRewardsClaimedText")));
    _claimedTitle->setName("claimedTitle");
    _claimedTitle->setTouchable(false);
    _claimedTitle->setFilter(BlurFilter::createGlow(0xF8E790, 1, 2, 0.7));
    setLayoutData(*_claimedTitle, centerInParent());

    _noRewardsTitle = addChild(make<Label>(UITheme::bmFrontenacTwentyFourWhiteCenterTextRenderer,
                                           Localization::getText("cardCollectionRewardsNoRewardsText")));
    _noRewardsTitle->setName("noRewardsTitle");
    _noRewardsTitle->setTouchable(false);
    _noRewardsTitle->setWordWrap(true);
    setLayoutData(*_noRewardsTitle, AnchorLayoutData{.right = 10, .left = 10, .verticalCenter = 0});

    addEventListener(TouchEvent::TOUCH, *this, &CardCollectionRewards::onTouch);
    showState();
}

// Asks the player each time instead of keeping a copy, so the answer changes as soon as a claim
// has been applied.
bool CardCollectionRewards::isClaimed() const
{
    return signedInPlayer().hasClaimedCollectionReward(_collection.id);
}

void CardCollectionRewards::setData(const proto::CardCollectionTO& collection, bool isComplete)
{
    _collection = collection;
    _isComplete = isComplete;
    // A claim that is still on its way stays pending, whichever panel sent it.
    setClaimPending(PendingCollectionClaims::isPending(_collection.id) && !isClaimed());
    // A delay started for the previous collection must not go on to scroll the new one's row.
    if (_autoScrollStart)
        _autoScrollStart->dispose();
    if (!_rewardRow)
        return;
    // A scroll still running would carry on over the new items, so it is stopped before they are
    // set and the position goes back to the start.
    _rewardRow->stopScrolling();
    _rewardRow->setItems({_collection.cardCollectionRewards.begin(), _collection.cardCollectionRewards.end()});
    _rewardRow->setHorizontalScrollPosition(0);
    if (hasRewards())
        _autoScrollStart = mainScheduler().delayCall(*this, 0.1, [this] { autoScroll(); });
    showState();
}

// Four outcomes: without rewards, the veil and the "no rewards" title, but no lock; claimed, the
// veil and the claimed title; complete but unclaimed, no veil and the invitation to tap;
// incomplete, the veil, the lock and the hint to complete the collection first.
void CardCollectionRewards::showState()
{
    if (!_rewardRow)
        return;
    const bool claimed = isClaimed();
    _noRewardsTitle->setVisible(!hasRewards());
    if (!hasRewards()) {
        _claimTitle->setVisible(false);
        _claimedTitle->setVisible(false);
        _overlay->setLockVisibility(false);
        _overlay->setVisible(true);
        return;
    }
    _claimedTitle->setVisible(claimed);
    _claimTitle->setVisible(!claimed);
    // This also turns the lock on for a complete, unclaimed collection, where it stays unseen
    // because the next line hides the overlay that holds it.
    _overlay->setLockVisibility(!claimed);
    _overlay->setVisible(claimed || !_isComplete);
    _claimTitle->setText(Localization::getText(_isComplete ? "cardCollectionRewardsTapToClaimText"
                                                           : "cardCollectionRewardsClaimWhenCompleteText"));
}

// May be called repeatedly with the same value: the loader is made only when there is none and
// removed only when there is one. The flag also makes onTouch ignore taps.
void CardCollectionRewards::setClaimPending(bool pending)
{
    _isClaimPending = pending;
    if (pending && !_loader) {
        _loader = make<MenuAssetsLoadingScreen>();
        _loader->setShowBackground(false);
        _loader->setSize(WIDTH - 5, HEIGHT - 35);
        _loader->setTouchable(false);
        setLayoutData(*_loader, centerInParent());
        addChild(_loader);
    } else if (!pending && _loader) {
        _loader->removeFromParent(true);
        _loader.reset();
    }
}

// The duration grows with the distance, so long rows move at the same speed as shorter ones: an
// end position of 300 takes 300 * 0.15 = 45 seconds.
void CardCollectionRewards::autoScroll()
{
    const double end = _rewardRow->maxHorizontalScrollPosition();
    if (end > ROW_WIDTH)
        _rewardRow->scrollToPosition(end, NaN, end * SECONDS_PER_POINT);
}

// Follows one touch at a time: the id stored when it begins makes other fingers go unnoticed until
// that touch has ended.
void CardCollectionRewards::onTouch(const TouchEvent& event)
{
    if (!_touchId) {
        if (const Touch* began = event.getTouch(*this, TouchPhase::Began)) {
            _touchId = began->id;
            _lastStep = {};
        }
        return;
    }
    const Touch* touch = event.getTouch(*this, std::nullopt, _touchId);
    if (!touch)
        return;
    if (touch->phase == TouchPhase::Moved) {
        _lastStep = touch->movementIn(*this);
        return;
    }
    if (touch->phase != TouchPhase::Ended)
        return;

    const Point end = touch->locationIn(*this);
    const bool isOver = end.x >= 0 && end.y >= 0 && end.x <= width() && end.y <= height();
    // Tells a tap from a drag by the last movement step alone, not by the whole distance. A last
    // step of (0.5, 0.2) is still a tap; one of (1, 0) is not, so swiping along the reward row
    // claims nothing.
    const bool isStill = std::abs(_lastStep.x) < 0.85 && std::abs(_lastStep.y) < 0.85;
    if (isOver && isStill && hasRewards() && !_isClaimPending && !isClaimed() && _isComplete) {
        // Must come before the dispatch. If a listener answered at once through onRewardsClaimed,
        // setting the flag afterwards would bring the loader back with nothing left to remove it.
        setClaimPending(true);
        AudioHelper::instance().playAudio(AudioHelper::SELECT);
        dispatchEvent(ClaimEvent(REQUEST_REWARD_CLAIM, _collection.id));
    }
    // Done for a refused tap as well, or no later touch would be picked up.
    _touchId.reset();
    _lastStep = {};
}

void CardCollectionRewards::onRewardsClaimed()
{
    // Every panel hears of every claim; one whose own claim is still on its way stays pending.
    setClaimPending(PendingCollectionClaims::isPending(_collection.id) && !isClaimed());
    showState();
}

void CardCollectionRewards::onDispose()
{
    // The delayed callback holds a bare pointer to this panel, so it is cancelled before the panel
    // goes.
    if (_autoScrollStart)
        _autoScrollStart->dispose();
    SpriteBase::onDispose();
}

} // namespace tarrowind
