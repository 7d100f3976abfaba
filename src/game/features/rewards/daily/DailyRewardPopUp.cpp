/*
 * Runs the claim of one day's reward as a chain of timed scenes, each started by the tween, signal
 * or call that ends the one before. The title's entrance leads to the table and, after a pause, to
 * a branch: without a payable gamble the claim button appears, otherwise the rewards gather below
 * and the chests open. Both the button and a chest pick go through the due check and one claim
 * event, then meet in the collection, whose end closes the popup. Flags keep the claim and the
 * collection from running twice, whichever route comes first.
 */
#include "game/features/rewards/daily/DailyRewardPopUp.h"

#include "engine/animation/Scheduler.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/SlicedImage.h"
#include "engine/movies/Movie.h"
#include "engine/ui/controls/Button.h"
#include "game/core/Debug.h"
#include "game/features/rewards/daily/DailyRewardItem.h"
#include "game/features/rewards/daily/DailyRewardRules.h"
#include "game/features/rewards/daily/GambleChests.h"
#include "game/model/content/GameContent.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/PlayerProfile.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/controls/currency/CurrencyDisplay.h"
#include "game/ui/theme/UITheme.h"

#include <algorithm>
#include <numbers>

namespace tarrowind {

namespace {

constexpr double ITEM_GAP = 100;
/// The background's plain middle, inside the rounded corners of its box.
constexpr Rect BACKGROUND_GRID{64, 54, 1008, 532};
constexpr double GATHERED_GAP = 35;
constexpr double GATHERED_SCALE = 0.7;
/// From the bottom to the centre of the gathered centre item, leaving the claim button room under them.
constexpr double GATHERED_BOTTOM = 180;
constexpr double COUNTER_MARGIN = 24;
// Counted from the moment the title has landed, not from the popup's opening. The title lands
// after 0.4 + 0.35 = 0.75 seconds, so the gamble check comes about 2.75 seconds in.
constexpr double INTRO_SECONDS = 2;
// Matches the length of flyTo: 0.25 to show the target, 0.5 of flight, 0.25 + 0.25 of pulse, 1 of
// waiting and 0.25 of fading make 2.5. Change it together with those durations.
constexpr double COLLECTION_SECONDS = 2.5;

// The values index _items and also give the place on the table: the slot minus one, times the
// step, puts LEFT before the middle, CENTRE on it and RIGHT after it. Reordering them would move
// the items.
enum Slot { LEFT, CENTRE, RIGHT };

using enum proto::DailyRewardsType;

// Coins and gems fly to their counters instead. A type that is in neither group takes no part in
// the collection.
bool goesToBackpack(proto::DailyRewardsType type)
{
    return type == DailyReward_Card || type == DailyReward_Resource || type == DailyReward_Tarot;
}

// For children that are positioned or tweened by hand. The popup's layout must not place them, or
// it would compete with the coordinates set here.
void leaveLayout(DisplayObject& object)
{
    setIncludeInLayout(object, false);
}

} // namespace

// The coin cost is looked at first and, when present, decides alone. With a coin cost of 100 and a
// gem cost of 5, a player with 50 coins and 20 gems is refused. A balance equal to the cost is
// enough.
bool DailyRewardPopUp::gambleAllowed(const proto::DailyRewardsTO& day, int coins, int gems)
{
    if (!day.gambleEnabled)
        return false;
    if (day.coinsCost)
        return coins >= *day.coinsCost;
    if (day.gemsCost)
        return gems >= *day.gemsCost;
    // An enabled gamble that names no cost is not offered.
    return false;
}

DailyRewardPopUp::DailyRewardPopUp()
{
    setName("dailyRewardPopUp");
    const auto& days = GameContent::instance().dailyRewards();
    // The number of days already claimed is also the index of the next one, since the list counts
    // from zero: after 4 claims, days[4] is the fifth day. When the whole list is claimed, _day
    // keeps its default value. Whether that day may be claimed now is not decided here but in
    // claimStillDue.
    const int claimed = DailyRewardRules::claimedThisMonth(signedInProfile());
    if (claimed >= 0 && claimed < static_cast<int>(days.size()))
        _day = days[static_cast<std::size_t>(claimed)];
}

void DailyRewardPopUp::onInitialize()
{
    const auto& profile = signedInProfile();
    // Settled once for the popup's life. The chests exist exactly when this is true, so later
    // steps may test either one.
    _gambleAllowed = gambleAllowed(_day, profile.coins(), profile.gems());
    if (_gambleAllowed)
        _chests = make<GambleChests>(_day);

    const auto& assets = DailyRewardAssets::manager();
    // The picture is scaled to the height; on a screen narrower than it, its plain middle gives way so that the
    // frame round it stays whole.
    _background = assets.getScale9Image("dailyRewardsBG", BACKGROUND_GRID.x, BACKGROUND_GRID.y, BACKGROUND_GRID.width,
                                        BACKGROUND_GRID.height);
    _background->setName("dailyRewardBackground");
    _background->setTouchable(false);
    // A picture without height would make the scale a division by zero.
    if (_background->height() > 0) {
        const double scale = height() / _background->height();
        _background->setScale(scale);
        _background->setWidth(std::min(_background->width(), width() / scale));
    }

    _title = assets.getImage("titleDailyReward");
    _title->alignPivot();
    _title->setTouchable(false);

    _tableGroup = make<Container>();
    _tableGroup->setVisible(false);
    _table = assets.createAnimationMovieInstance("dailyRewardResources", "Table");
    if (_table)
        _tableGroup->addChild(_table);

    for (auto& item : _items)
        item = make<DailyRewardItem>();

    _gemCounter = make<CurrencyDisplay>(CurrencyDisplay::GEMS, false);
    _gemCounter->setName("gemCounter");
    _coinCounter = make<CurrencyDisplay>(CurrencyDisplay::COINS, false);
    _coinCounter->setName("coinCounter");
    _backpack = LobbyAssets::manager().getImage("backpack_daily_reward");
    _backpack->setName("backpack");
    _backpack->alignPivot();

    _claimButton = createButtonWithStyle(UITheme::BUTTON_BLUE_STYLE);
    _claimButton->setName("claimButton");
    _claimButton->setLabel(_gambleAllowed ? "JUST CLAIM" : "CLAIM");
    _claimButton->onTriggered.add(*this, &DailyRewardPopUp::onClaimButton);

    _flash = make<Quad>(width(), height());
    _flash->setTouchable(false);
}

// The order of addChild is the drawing order: the flash goes in last so that it covers everything,
// and onChestPicked relies on its index to slip the result in beneath it. Counters, backpack and
// claim button start hidden and transparent, and later steps only fade them in.
void DailyRewardPopUp::onAddedToStage()
{
    const double centreX = width() / 2;
    const double centreY = height() / 2 - 10;

    addChild(_background);
    setLayoutData(*_background, AnchorLayoutData{.horizontalCenter = 0, .verticalCenter = 0});
    addChild(_tableGroup);
    leaveLayout(*_tableGroup);
    // Starts 10 below its resting place, because onTitleIn raises it by 10 as it fades in. In a
    // popup 640 high, centreY is 310, so the table starts at 320 and ends at 310, level with the
    // items.
    _tableGroup->setPosition(centreX, centreY + 10);

    // The centre item is drawn above the two others.
    const double step = DailyRewardItem::SIZE + ITEM_GAP;
    // The step is 125 + 100 = 225, so the side items stand 225 to either side of the middle.
    for (const Slot slot : {LEFT, RIGHT, CENTRE}) {
        auto& item = *addChild(_items[slot]);
        leaveLayout(item);
        item.setPosition(centreX + (static_cast<int>(slot) - 1) * step, centreY);
    }
    placeRewards();

    if (_chests) {
        addChild(_chests);
        leaveLayout(*_chests);
        // The size is read on the next line to centre the chests, so they must be laid out first.
        _chests->validate();
        _chests->setPosition(centreX - _chests->width() / 2, centreY - _chests->height() / 2 - 30);
        _chests->animationFinishedSignal.addOnce(*this, &DailyRewardPopUp::onChestsShown);
        _chests->boxClickedSignal.addOnce(*this, &DailyRewardPopUp::onChestPicked);
    }

    addChild(_title);
    leaveLayout(*_title);
    _title->setPosition(centreX, 8 + _title->height() / 2);

    for (const auto& counter : {_coinCounter, _gemCounter}) {
        addChild(counter);
        counter->setVisible(false);
        counter->setAlpha(0);
    }
    setLayoutData(*_coinCounter, AnchorLayoutData{.top = COUNTER_MARGIN, .left = COUNTER_MARGIN});
    setLayoutData(*_gemCounter, AnchorLayoutData{.top = COUNTER_MARGIN, .right = COUNTER_MARGIN});
    addChild(_backpack);
    leaveLayout(*_backpack);
    _backpack->setPosition(width() - COUNTER_MARGIN - _backpack->width() / 2,
                           height() - COUNTER_MARGIN - _backpack->height() / 2);
    _backpack->setVisible(false);
    _backpack->setAlpha(0);

    addChild(_claimButton);
    setLayoutData(*_claimButton, AnchorLayoutData{.bottom = 24, .horizontalCenter = 0});
    _claimButton->setVisible(false);
    _claimButton->setAlpha(0);
    _claimButton->setTouchable(false);

    addChild(_flash);
    leaveLayout(*_flash);

    if (_table)
        enterFrame().add(_frames, [this](double seconds) { _table->advanceTime(seconds); });
    // Asked for this early so that the answer can arrive while the intro still plays. It may come
    // before or after gambleCheck, and both orders are handled.
    if (_gambleAllowed)
        dispatchEvent(Event(REQUEST_GAMBLE_STATUS));
    PopupBase::onAddedToStage();
}

// A single reward stands in the middle, and two leave the middle empty. From three on, the first
// takes the centre, the second the left and the third the right. An unused item stays empty, but
// it still exists and is still tweened, which later steps depend on.
void DailyRewardPopUp::placeRewards()
{
    const auto& rewards = _day.rewards;
    if (rewards.size() == 1) {
        _items[CENTRE]->setRewardData(rewards[0]);
    } else if (rewards.size() == 2) {
        _items[LEFT]->setRewardData(rewards[0]);
        _items[RIGHT]->setRewardData(rewards[1]);
    } else if (rewards.size() >= 3) {
        _items[CENTRE]->setRewardData(rewards[0]);
        _items[LEFT]->setRewardData(rewards[1]);
        _items[RIGHT]->setRewardData(rewards[2]);
    }
}

void DailyRewardPopUp::animateIn()
{
    // No fade: the intro starts at once.
    setAlpha(1);
    setTouchable(true);
    auto& scheduler = mainScheduler();
    scheduler.tween(*_flash, 0.5, {.alpha = 0, .onComplete = {*this, [this] { _flash->setVisible(false); }}});
    _title->setRotation(-10 * std::numbers::pi / 180);
    _title->setScale(0.8);
    _title->setAlpha(0);
    scheduler.tween(
        *_title, 0.35,
        {.scale = 1, .rotation = 0, .alpha = 1, .delay = 0.4, .onComplete = {*this, &DailyRewardPopUp::onTitleIn}});
}

void DailyRewardPopUp::onTitleIn()
{
    auto& scheduler = mainScheduler();
    _tableGroup->setAlpha(0);
    _tableGroup->setVisible(true);
    scheduler.tween(*_tableGroup, 0.5, {.y = _tableGroup->y() - 10, .alpha = 1});
    scheduler.delayCall(*this, 0.25, [this] {
        for (const auto& item : _items)
            item->animate();
    });
    scheduler.delayCall(*this, INTRO_SECONDS, [this] { gambleCheck(); });
}

// Together with setGambleResult this forms a meeting point: the gamble scene needs both the end of
// the intro and the outcome, and whichever comes last starts it.
void DailyRewardPopUp::gambleCheck()
{
    if (!_gambleAllowed) {
        showClaimButton();
        return;
    }
    if (_hasOutcome)
        startGambleScene();
    else
        _waitsForOutcome = true;
}

void DailyRewardPopUp::setGambleResult(bool hasWon)
{
    // The first outcome stands. A second answer could otherwise change the result after it was
    // shown or claimed, or start the scene again.
    if (_hasOutcome)
        return;
    _hasOutcome = true;
    _gambleResult = hasWon;
    // Built as soon as the outcome is known. The chests only appear after that, so the result is
    // ready by the time one can be picked.
    _result = make<GambleChestResult>(hasWon);
    _outcomeArrived.dispatch();
    if (_waitsForOutcome) {
        _waitsForOutcome = false;
        startGambleScene();
    }
}

void DailyRewardPopUp::startGambleScene()
{
    auto& scheduler = mainScheduler();
    for (const auto& item : _items)
        item->hideLabel();
    scheduler.tween(*_tableGroup, 0.5, {.alpha = 0});

    // The spacing shrinks with the items: 125 * 0.7 + 35 = 122.5 between centres instead of 225.
    const double step = DailyRewardItem::SIZE * GATHERED_SCALE + GATHERED_GAP;
    const double bottomY = height() - GATHERED_BOTTOM;
    const double centreX = width() / 2;
    const auto gather = [&](Slot slot, double seconds, double x, double y, Callback<> onArrived) {
        auto& item = *_items[slot];
        item.stopLightRayAnimation();
        scheduler.tween(item, seconds, {.x = x, .y = y, .scale = GATHERED_SCALE, .onComplete = std::move(onArrived)});
    };
    gather(CENTRE, 0.85, centreX, bottomY, {});
    gather(LEFT, 0.7, centreX - step, bottomY + 10, {});
    // The chests start when the right item arrives, as no other move lasts longer than its 0.85
    // seconds. The right item is moved even when it holds no reward, so this callback does not
    // depend on how many rewards the day has.
    gather(RIGHT, 0.85, centreX + step, bottomY + 10, {*this, [this] { _chests->startAnimation(); }});
}

// _day does not change after construction, so each call gives the same counter: the one filled in
// onChestsShown is the one charged in onChestPicked.
CurrencyDisplay& DailyRewardPopUp::stakeCounter()
{
    return GambleChests::stakeIsGems(_day) ? *_gemCounter : *_coinCounter;
}

void DailyRewardPopUp::onChestsShown()
{
    showClaimButton();
    auto& counter = stakeCounter();
    // Shows the balance before the stake is paid. onChestPicked subtracts the stake from this
    // displayed amount, so it has to be set before a pick.
    counter.setAmount(signedInProfile().balance(GambleChests::stakeIsGems(_day) ? proto::Currency::CurrencyGems
                                                                                : proto::Currency::CurrencyCoins));
    counter.setVisible(true);
    mainScheduler().tween(counter, 0.25, {.alpha = 1});
}

void DailyRewardPopUp::onChestPicked()
{
    if (_claimSent || !claimStillDue())
        return;
    // Must be set before sendClaim, which puts it in the claim event and uses it to decide whether
    // the stake comes off the remembered balance.
    _gambled = true;
    auto& counter = stakeCounter();
    counter.setAmount(counter.amount() - GambleChests::stake(_day));
    // The fade-in from onChestsShown may still be running and would pull the alpha the other way.
    mainScheduler().removeTweens(counter);
    mainScheduler().tween(counter, 0.15, {.alpha = 0});
    sendClaim();

    mainScheduler().tween(*_chests, 0.15,
                          {.alpha = 0, .onComplete = {*this, [this] {
                                                          _chests->setVisible(false);
                                                          _flash->setVisible(true);
                                                          _flash->setAlpha(1);
                                                          mainScheduler().tween(*_flash, 0.25, {.alpha = 0});
                                                          if (!_result)
                                                              return;
                                                          // Taking the flash's index puts the result directly
                                                          // beneath it, so the result emerges as the flash
                                                          // fades.
                                                          addChildAt(_result, getChildIndex(*_flash));
                                                          leaveLayout(*_result);
                                                          _result->setPosition(width() / 2, height() / 2 - 40);
                                                          _result->animationFinishedSignal.addOnce(
                                                              *this, &DailyRewardPopUp::onResultShown);
                                                          _result->playAnimation();
                                                      }}});
}

void DailyRewardPopUp::onResultShown()
{
    if (!_gambleResult) {
        collectRewards();
        return;
    }
    _items[CENTRE]->showDoubleUp();
    auto& scheduler = mainScheduler();
    for (const Slot slot : {LEFT, CENTRE, RIGHT}) {
        auto& item = *_items[slot];
        // Read now because the gathered items are no longer at full size: 0.7 swells to 0.84 and
        // returns to 0.7.
        const double scale = item.scaleX();
        // Only the last of the three equal pulses goes on to the collection, so it starts once,
        // when the items are back at their size.
        Callback<> onBack = slot == RIGHT ? Callback<>{*this, &DailyRewardPopUp::collectRewards} : Callback<>{};
        scheduler.tween(item, 0.25,
                        {.scale = scale * 1.2,
                         .onComplete = {item, [&item, scale, onBack] {
                                            mainScheduler().tween(item, 0.25, {.scale = scale, .onComplete = onBack});
                                        }}});
    }
}

void DailyRewardPopUp::showClaimButton()
{
    auto& scheduler = mainScheduler();
    scheduler.removeTweens(*_claimButton);
    _claimButton->setVisible(true);
    // The button takes touches only once it is fully shown, 0.5 + 0.15 = 0.65 seconds after this
    // call.
    scheduler.tween(*_claimButton, 0.15,
                    {.alpha = 1, .delay = 0.5, .onComplete = {*this, [this] { _claimButton->setTouchable(true); }}});
}

void DailyRewardPopUp::hideClaimButton()
{
    auto& scheduler = mainScheduler();
    // Also cancels a pending showClaimButton, whose completion would otherwise make the button
    // touchable again.
    scheduler.removeTweens(*_claimButton);
    _claimButton->setTouchable(false);
    scheduler.tween(*_claimButton, 0.15, {.alpha = 0});
}

void DailyRewardPopUp::onClaimButton()
{
    if (_claimSent || !claimStillDue())
        return;
    sendClaim();
    collectRewards();
}

// More than a query: when the day is not due it hides the button, locks the chests and closes the
// popup. Callers must stop at false and send nothing. It also returns false while the popup is
// already closing.
bool DailyRewardPopUp::claimStillDue()
{
    if (isClosing())
        return false;
    if (DailyRewardRules::isDue(signedInProfile()))
        return true;
    Debug::log("Today's daily reward is no longer due by the server's clock, so it is not claimed");
    hideClaimButton();
    if (_chests)
        _chests->setTouchable(false);
    close();
    return false;
}

void DailyRewardPopUp::sendClaim()
{
    if (_claimSent)
        return;
    // Set before anything else happens, so that neither the button nor a chest can lead to a
    // second claim.
    _claimSent = true;
    hideClaimButton();
    if (_chests) {
        // A chest tapped after the plain claim neither charges nor pours anything.
        _chests->boxClickedSignal.removeAll();
        _chests->setTouchable(false);
    }
    const auto& profile = signedInProfile();
    // The balances are remembered before the event goes out, so the counters can show the old
    // amount and then the new one whatever the claim does to the profile meanwhile. With 500
    // coins, a coin stake of 100 and a doubled reward of 50, the counter starts at 400 and ends at
    // 500.
    _coinsAtClaim = profile.coins();
    _gemsAtClaim = profile.gems();
    if (_gambled) {
        (GambleChests::stakeIsGems(_day) ? _gemsAtClaim : _coinsAtClaim) -= GambleChests::stake(_day);
    }
    dispatchEvent(DailyRewardClaimClickedEvent(CLAIM_CLICKED, _gambled, _gambleResult));
}

void DailyRewardPopUp::collectRewards()
{
    if (_collecting)
        return;
    _collecting = true;
    hideClaimButton();
    // A win counts only if a chest was picked. The outcome is known before the choice, so
    // _gambleResult can be true on a plain claim too.
    const int factor = _gambled && _gambleResult ? 2 : 1;

    std::vector<DailyRewardItem*> backpackItems;
    std::vector<DailyRewardItem*> gemItems;
    std::vector<DailyRewardItem*> coinItems;
    int gems = 0;
    int coins = 0;
    // Rewards of one kind share a single flight and total: gems of 10 and 5 after a won gamble add
    // 30 to the counter in one step.
    for (const auto& item : _items) {
        if (item->isEmpty())
            continue;
        const auto& reward = *item->reward();
        if (goesToBackpack(reward.type))
            backpackItems.push_back(item.get());
        else if (reward.type == DailyReward_Gems) {
            gemItems.push_back(item.get());
            gems += reward.amount * factor;
        } else if (reward.type == DailyReward_Coins) {
            coinItems.push_back(item.get());
            coins += reward.amount * factor;
        }
    }

    const auto closeSoon = [this] {
        if (!isClosing())
            close();
    };
    if (backpackItems.empty() && gemItems.empty() && coinItems.empty()) {
        // A day without rewards has nothing to fly; it closes when a collection would have.
        mainScheduler().delayCall(*this, COLLECTION_SECONDS, closeSoon);
        return;
    }
    if (!backpackItems.empty())
        flyTo(*_backpack, backpackItems, {});
    if (!gemItems.empty()) {
        _gemCounter->setAmount(_gemsAtClaim);
        // The captured total is added to the remembered balance, not to the profile's current one,
        // which may already contain the reward.
        flyTo(*_gemCounter, gemItems, {*this, [this, gems] { _gemCounter->setAmount(_gemsAtClaim + gems); }});
    }
    if (!coinItems.empty()) {
        _coinCounter->setAmount(_coinsAtClaim);
        flyTo(*_coinCounter, coinItems, {*this, [this, coins] { _coinCounter->setAmount(_coinsAtClaim + coins); }});
    }
}

// Shows the target, sends the items to its middle, pulses it, applies the new amount through
// onPulse and fades it out. Up to three targets run this side by side with equal timing; the first
// to finish closes the popup, and the others then find it closing. The item pointers stay owned by
// _items.
void DailyRewardPopUp::flyTo(DisplayObject& target, const std::vector<DailyRewardItem*>& items, Callback<> onPulse)
{
    auto& scheduler = mainScheduler();
    // The stake counter may still be fading from the gamble scene, and that tween would work
    // against the one that shows it here.
    scheduler.removeTweens(target);
    target.setVisible(true);
    const auto box = target.boundsIn(this);
    const double targetX = box.x + box.width / 2;
    const double targetY = box.y + box.height / 2;
    const double scale = target.scaleX();
    scheduler.tween(target, 0.25,
                    {.alpha = 1, .onComplete = {*this, [this, items, targetX, targetY] {
                                                    for (auto* item : items) {
                                                        TweenOptions flight{.x = targetX, .y = targetY, .alpha = 0};
                                                        // Without a gamble the items are still at full size
                                                        // and shrink on the way. After the gamble scene they
                                                        // have already been reduced and keep that scale.
                                                        if (!_gambleAllowed)
                                                            flight.scale = 0.2;
                                                        mainScheduler().tween(*item, 0.5, std::move(flight));
                                                    }
                                                }}});
    // The pulse, the new amount, and the fade that closes the popup.
    const auto fadeOut =
        Callback<>{*this, [this, &target] {
                       mainScheduler().tween(target, 0.25, {.alpha = 0, .delay = 1, .onComplete = {*this, [this] {
                                                                                                       if (!isClosing())
                                                                                                           close();
                                                                                                   }}});
                   }};
    // The delay is the target's appearance plus the flight, so the pulse begins as the items
    // arrive.
    scheduler.tween(target, 0.25,
                    {.scale = scale * 1.2,
                     .delay = 0.25 + 0.5,
                     .onComplete = {*this, [&target, scale, onPulse, fadeOut] {
                                        mainScheduler().tween(
                                            target, 0.25, {.scale = scale, .onComplete = {target, [onPulse, fadeOut] {
                                                                                              if (onPulse)
                                                                                                  onPulse();
                                                                                              fadeOut();
                                                                                          }}});
                                    }}});
}

void DailyRewardPopUp::onDispose()
{
    // Ends the per-frame call that advances the table movie before the base class takes the popup
    // down.
    _frames.reset();
    PopupBase::onDispose();
}

} // namespace tarrowind
