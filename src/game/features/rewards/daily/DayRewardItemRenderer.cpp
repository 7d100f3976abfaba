/*
 * Draws one tile of the calendar and fills it again whenever its entry changes. The container,
 * border and grey filter are made once; commitData first clears the tile through reset, then adds
 * the pictures, banner, countdown and number that the day needs. What is to be greyed goes into
 * the reward container, while the banner and countdown sit beside it and keep their colours.
 * Pictures may load late, so their callback places them and renews the filter again.
 */
#include "game/features/rewards/daily/DayRewardItemRenderer.h"

#include "engine/animation/Scheduler.h"
#include "engine/display/Image.h"
#include "engine/display/SlicedImage.h"
#include "engine/render/Filter.h"
#include "engine/ui/controls/Label.h"
#include "game/features/rewards/daily/DailyRewardImage.h"
#include "game/features/rewards/daily/DailyRewardRules.h"
#include "game/features/rewards/daily/NextDayRewardTimer.h"
#include "game/model/content/Localization.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/PlayerProfile.h"
#include "game/ui/FontHelper.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/audio/AudioHelper.h"
#include "game/utils/StringUtils.h"

namespace tarrowind {

namespace {

constexpr double SIDE_MARGIN = 10;

/// Centres a label on a point, once it knows its size.
void centreLabel(Label& label, double centreX, double y)
{
    // The width is read on the next line, so the label has to be laid out first: 40 wide and
    // centred on 100, it goes to x 80.
    label.validate();
    label.setPosition(centreX - label.width() / 2, y);
}

} // namespace

void DayRewardItemRenderer::initialize()
{
    ItemRendererBase::initialize();
    const auto background = LobbyAssets::manager().getImage("tile");
    _tileWidth = background->width();
    _tileHeight = background->height();
    setSize(_tileWidth, _tileHeight);
    setBackgroundSkin(background);

    // Added before the border, so the pictures lie under it. Taps pass through both to the tile
    // itself.
    _rewardContainer = addChild(make<Container>());
    _rewardContainer->setTouchable(false);

    _selectionBorder = addChild(LobbyAssets::manager().getScale9Image("selectionBorder", 7.5, 7.5, 17, 17));
    _selectionBorder->setSize(_tileWidth, _tileHeight);
    _selectionBorder->setVisible(false);
    _selectionBorder->setTouchable(false);

    // One filter serves every refill: reset takes it off the container, commitData puts it back
    // for a greyed day, and onDispose frees it.
    _greyscale = make<ColorMatrixFilter>();
    _greyscale->adjustSaturation(-1);

    // The tile starts invisible; onArrival fades it in.
    setAlpha(0);
}

void DayRewardItemRenderer::onArrival()
{
    ItemRendererBase::onArrival();
    mainScheduler().tween(*this, 0.2, {.alpha = 1});
}

// Brings the tile back to a blank, untouchable state, so that nothing of the entry shown before is
// left. On the first fill the parts that are still null are skipped.
void DayRewardItemRenderer::reset()
{
    _rewardContainer->setFilter(nullptr);
    setTouchable(false);
    setName("dayTile");
    _rewardContainer->setAlpha(1);
    // The flash repeats without end, so it has to stop before the border's alpha is set below;
    // otherwise it would go on changing it. It can leave the alpha anywhere between 0 and 1.
    if (_flash) {
        _flash->dispose();
        _flash.reset();
    }
    _selectionBorder->setAlpha(1);
    _selectionBorder->setVisible(false);
    for (auto* part : std::initializer_list<DisplayObject*>{_countdown.get(), _dayLabel.get(), _claimedBanner.get()}) {
        if (part)
            part->removeFromParent(true);
    }
    _countdown.reset();
    _dayLabel.reset();
    _claimedBanner.reset();
    _rewardContainer->removeChildren(true);
    // The list follows the container's children. A late callback from an earlier entry's picture
    // then finds only the pictures of the present one.
    _pictures.clear();
}

void DayRewardItemRenderer::commitData()
{
    reset();
    const int position = index();
    const auto& entry = data();
    // Without a calendar, or with a position outside it, the tile stays as reset left it: blank,
    // untouchable and named "dayTile".
    if (!entry.calendarData || position < 0 || position >= static_cast<int>(entry.calendarData->size()))
        return;
    const auto& day = (*entry.calendarData)[static_cast<std::size_t>(position)];
    setName("day" + std::to_string(position + 1));
    addRewards(day);

    // Positions count from 0, so with 4 days claimed, positions 0 to 3 get the banner, and
    // position 4 is the next to claim.
    if (position < DailyRewardRules::claimedThisMonth(signedInProfile())) {
        _claimedBanner = addChild(DailyRewardAssets::manager().getImage("claimedBanner"));
        _claimedBanner->setTouchable(false);
        _claimedBanner->setName("claimedBanner");
        _claimedBanner->setPosition((_tileWidth - _claimedBanner->width()) / 2,
                                    (_tileHeight - _claimedBanner->height()) / 2);
    }

    // Today's tile is the only one that takes touches, and it keeps the null filter from reset, so
    // its pictures stay in colour.
    if (entry.isDailyReward) {
        setTouchable(true);
        setName("todayTile");
        _rewardContainer->setAlpha(1);
        _selectionBorder->setVisible(true);
        // Fades the border out and back again until reset or onDispose stops it.
        _flash = mainScheduler().tween(*_selectionBorder, 1,
                                       {.alpha = 0, .repeatCount = TweenOptions::ENDLESS, .reverse = true});
    } else {
        if (entry.isNextReward) {
            // Added to the tile rather than to the reward container, so it is neither greyed nor
            // faded with the pictures.
            _countdown = addChild(make<NextDayRewardTimer>());
            _countdown->setSize(_tileWidth, 50);
            _countdown->setPosition(0, (_tileHeight - 50) / 2);
            setName("nextTile");
        }
        _rewardContainer->setAlpha(0.5);
        _rewardContainer->setFilter(_greyscale);
    }

    // The label is in the reward container, so it is greyed and faded along with the pictures.
    // Position 0 is written as day 1.
    _dayLabel = _rewardContainer->addChild(
        make<Label>(TextRenderUtils::createCenteredRenderer(FontHelper::ROBOTO_BOLD_DESC(), 20),
                    StringUtils::format(Localization::getText("dailyRewardCalendarItemDayText"), position + 1)));
    // The height is read in the arguments of the next call, before centreLabel validates the label
    // itself.
    _dayLabel->validate();
    centreLabel(*_dayLabel, _tileWidth / 2, _tileHeight - 5 - _dayLabel->height());
}

// Makes a picture for each reward, and writes an amount only when the day has a single one.
void DayRewardItemRenderer::addRewards(const proto::DailyRewardsTO& day)
{
    // The sizes follow the tile: on one 100 wide and 150 high, coins are 50 wide, gems 32, and a
    // card is 90 high.
    const RewardImageFits fits{.card = {.size = _tileHeight * 0.6},
                               .coins = {.size = _tileWidth * 0.5, .byWidth = true},
                               .gems = {.size = _tileWidth * 0.32, .byWidth = true},
                               .resource = {.size = _tileWidth * 0.45, .byWidth = true},
                               .tarot = {.size = _tileWidth * 0.5, .byWidth = true}};
    const auto& rewards = day.rewards;
    // There are places for three pictures at most. A day with none, or with more, shows its number
    // but no rewards.
    if (rewards.empty() || rewards.size() > 3)
        return;
    const auto onLoaded = Callback<>{*this, [this] {
                                         placePictures();
                                         refreshFilter();
                                     }};
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        auto picture = makeDailyRewardImage(rewards[i], fits, onLoaded);
        // The place comes from the reward's index, not from the number of pictures made: if the
        // first of two gives none, the second still goes to the right.
        if (!picture)
            continue;
        picture->setName("rewardPicture");
        _rewardContainer->addChild(picture);
        // One in the middle; of two or three, the first at the left, the second at the right, a third at the top.
        const auto place = rewards.size() == 1 ? Place::Middle
                           : i == 0            ? Place::Left
                           : i == 1            ? Place::Right
                                               : Place::Top;
        _pictures.push_back({picture, place});
    }
    placePictures();

    if (rewards.size() == 1) {
        const auto& reward = rewards[0];
        std::string amount;
        std::uint32_t colour = 0xFFFFFF;
        if (reward.type == proto::DailyRewardsType::DailyReward_Coins)
            colour = DAILY_REWARD_GOLD;
        else if (reward.type == proto::DailyRewardsType::DailyReward_Gems)
            colour = DAILY_REWARD_PALE_BLUE;
        // White marks a reward that is neither coins nor gems; its label gets no amount.
        if (colour != 0xFFFFFF)
            amount = dailyRewardAmountText(reward.amount);
        const auto label = _rewardContainer->addChild(
            make<Label>(TextRenderUtils::createCenteredRenderer(FontHelper::ROBOTO_BOLD_DESC(), 20, colour), amount));
        label->setName("rewardAmount");
        label->validate();
        centreLabel(*label, _tileWidth / 2, _tileHeight - 30 - label->height());
    }
}

// Works from the present bounds each time, so it can run again whenever a picture's size changes.
// On a tile 120 wide, pictures 40 wide stand at x 30 at the left and x 90 at the right, 10 from
// the edges.
void DayRewardItemRenderer::placePictures()
{
    for (const auto& [picture, place] : _pictures) {
        const Rect box = picture->bounds();
        // Pictures turn about their centres, so their boxes are centred on their positions.
        const double halfWidth = box.width / 2;
        switch (place) {
        // Raised by 15, as a single picture is the one that has an amount written below it.
        case Place::Middle: picture->setPosition(_tileWidth / 2, _tileHeight / 2 - 15); break;
        case Place::Left: picture->setPosition(SIDE_MARGIN + halfWidth, _tileHeight / 2); break;
        case Place::Right: picture->setPosition(_tileWidth - SIDE_MARGIN - halfWidth, _tileHeight / 2); break;
        case Place::Top: picture->setPosition(_tileWidth / 2, 25 + box.height / 2); break;
        }
    }
}

// Today's tile has no filter, and stays without one.
void DayRewardItemRenderer::refreshFilter()
{
    // A picture that arrives later is drawn into the greyed copy too.
    if (_rewardContainer->filter())
        _rewardContainer->setFilter(_greyscale);
}

void DayRewardItemRenderer::onTap()
{
    // reset leaves a tile untouchable, and only today's is opened again. The tap only announces
    // itself; the claim is left to whoever listens.
    if (!touchable() || !hasData() || !data().isDailyReward)
        return;
    AudioHelper::instance().playAudio(AudioHelper::SELECT);
    onTriggered.dispatch();
}

// The flash has no end of its own, so it is stopped here. Either part may be null: the flash
// exists on today's tile only, the filter from initialize on.
void DayRewardItemRenderer::onDispose()
{
    if (_flash)
        _flash->dispose();
    if (_greyscale)
        _greyscale->dispose();
    ItemRendererBase::onDispose();
}

} // namespace tarrowind
