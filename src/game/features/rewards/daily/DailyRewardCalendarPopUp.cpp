#include "game/features/rewards/daily/DailyRewardCalendarPopUp.h"

#include "base/Numbers.h"
#include "engine/display/Image.h"
#include "engine/ui/controls/Label.h"
#include "game/clocks/GameClock.h"
#include "game/features/rewards/daily/DailyRewardPopUp.h"
#include "game/features/rewards/daily/DailyRewardRules.h"
#include "game/features/rewards/daily/DayRewardItemRenderer.h"
#include "game/model/TimeUtil.h"
#include "game/model/content/GameContent.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/PlayerProfile.h"
#include "game/shell/MenuAssetsLoadingScreen.h"
#include "game/ui/FontHelper.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"

#include <algorithm>

namespace tarrowind {

namespace {

constexpr double TITLE_TOP = 4;
constexpr double LIST_TOP = 6;
constexpr double LIST_NARROWER = 50;
constexpr double LIST_BOTTOM = 10;
/// The painted frame ends this far above the bottom, and the days stand within it.
constexpr double FRAME_BOTTOM = 26;
constexpr double TILE_GAP = 10;
/// Below this, a day's texts would be too small to read; the list then scrolls.
constexpr double SMALLEST_SCALE = 0.7;
constexpr double SCALE_STEP = 0.01;

/// The largest scale, at most 1, at which the month's days stand whole in rows within the room.
double scaleToFit(Size room, Size tile, int days)
{
    double scale = 1;
    for (; scale > SMALLEST_SCALE; scale -= SCALE_STEP) {
        const int columns = std::max(1, toInt((room.width / scale + TILE_GAP) / (tile.width + TILE_GAP)));
        const int rows = (days + columns - 1) / columns;
        if (rows * (tile.height + TILE_GAP) - TILE_GAP <= room.height / scale)
            return scale;
    }
    return scale;
}

} // namespace

DailyRewardCalendarPopUp::DailyRewardCalendarPopUp()
{
    setName("dailyRewardCalendar");
    DailyRewardAssets::manager().enqueue("dailyReward");
}

void DailyRewardCalendarPopUp::onInitialize()
{
    _loadingScreen = addChild(make<MenuAssetsLoadingScreen>());
    setLayoutData(*_loadingScreen, centerInParent());
    DailyRewardAssets::manager().loadQueue(*this, [this](double progress) {
        if (progress == 1)
            build();
    });
}

void DailyRewardCalendarPopUp::build()
{
    _loadingScreen->removeFromParent(true);
    _loadingScreen.reset();
    const auto& assets = DailyRewardAssets::manager();
    const auto& lobby = LobbyAssets::manager();

    const auto background = addChildAt(assets.getImage("dailyRewardsBG"), 0);
    background->setName("calendarBackground");
    background->setTouchable(false);
    if (background->height() > 0)
        background->setScale(height() / background->height());
    setLayoutData(*background, AnchorLayoutData{.horizontalCenter = 0, .verticalCenter = 0});

    const auto title = addChild(assets.getImage("titleDailyReward"));
    title->setTouchable(false);
    setLayoutData(*title, AnchorLayoutData{.top = TITLE_TOP, .horizontalCenter = 0});

    const auto monthRow =
        addChild(make<LayoutGroup>(HorizontalLayout{.gap = 12, .verticalAlign = VerticalAlign::Middle}));
    monthRow->setTouchable(false);
    monthRow->addChild(lobby.getImage("side-divider"));
    _monthLabel =
        monthRow->addChild(make<Label>(TextRenderUtils::createCenteredRenderer(FontHelper::FRONTENAC_BOLD_DESC(), 24)));
    _monthLabel->setName("monthLabel");
    const auto rightDecal = monthRow->addChild(lobby.getImage("side-divider"));
    rightDecal->setScaleX(-1);
    rightDecal->setPivotX(rightDecal->width());
    setLayoutData(*monthRow, AnchorLayoutData{.top = 0, .horizontalCenter = 0, .topAnchorDisplayObject = title});

    _list = addChild(make<Days>());
    _list->setName("dayList");
    _list->setItemRendererType<DayRewardItemRenderer>();
    // Tiles are made for the days in view only, and reused as the list scrolls: the content may hold many days.
    _list->setLayout(TiledRowsLayout{.horizontalGap = TILE_GAP, .verticalGap = TILE_GAP});
    _list->setHorizontalScrollPolicy(ScrollPolicy::Off);
    // The days stay within the painted frame, which is narrower than a wide screen, and are drawn as large as lets
    // the whole month stand in it.
    const double frameWidth = background->width() > 0 ? std::min(width(), background->width()) : width();
    monthRow->validate();
    const Size room{frameWidth - LIST_NARROWER,
                    height() - TITLE_TOP - title->height() - monthRow->height() - LIST_TOP - FRAME_BOTTOM};
    const auto tile = lobby.getImage("tile");
    const double scale = scaleToFit(room, {tile->width(), tile->height()},
                                    static_cast<int>(GameContent::instance().dailyRewards().size()));
    _list->setScale(scale);
    _list->setWidth(room.width / scale);
    setLayoutData(
        *_list, AnchorLayoutData{
                    .top = LIST_TOP, .bottom = LIST_BOTTOM, .horizontalCenter = 0, .topAnchorDisplayObject = monthRow});
    _list->itemTriggered.add(*this, [this](auto&) { openClaim(); });

    addCloseButton(-10);

    updateMonthLabel();
    _labelTimer = std::make_unique<Timer>(1000);
    _labelTimer->tick.add(*this, &DailyRewardCalendarPopUp::updateMonthLabel);
    _labelTimer->start();

    _assetsLoaded = true;
    dispatchEvent(Event(REQUEST_DATA));
}

void DailyRewardCalendarPopUp::updateMonthLabel()
{
    // The month of the days shown, which is the server's but while its clock stands behind the last claim of a later
    // month: then the days are that month's, and so is the end that the label counts to.
    TimeUtil::setEndOfMonthResetCountdownLabel(
        *_monthLabel, "dailyRewardCalendarPopUpMonthAndResetText", "dailyRewardCalendarPopUpTimeResetCountdownText",
        DailyRewardRules::calendarTime(GameClock::instance().serverTime(), signedInProfile().lastClaimedRewardTime()));
}

void DailyRewardCalendarPopUp::setUpListData(std::vector<DailyRewardCalendarData> entries)
{
    if (!_assetsLoaded)
        return;
    if (_labelTimer) {
        // The label's ticks count from the data's arrival.
        _labelTimer->stop();
        _labelTimer->reset();
        updateMonthLabel();
        _labelTimer->start();
    }
    if (_list)
        _list->setItems(std::move(entries));
}

void DailyRewardCalendarPopUp::openClaim()
{
    if (isClosing())
        return;
    setVisible(false);
    const auto claim = PopUpManager::instance().addPopUp(make<DailyRewardPopUp>(), false);
    claim->addEventListenerOnce(PopupBase::POP_UP_CLOSE, *this, [this](const Event&) { close(); });
}

void DailyRewardCalendarPopUp::onDispose()
{
    if (_labelTimer) {
        _labelTimer->stop();
        _labelTimer.reset();
    }
    DailyRewardAssets::purge();
    PopupBase::onDispose();
}

} // namespace tarrowind
