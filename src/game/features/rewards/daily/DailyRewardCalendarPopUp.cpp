#include "game/features/rewards/daily/DailyRewardCalendarPopUp.h"

#include "engine/display/Image.h"
#include "engine/ui/controls/Label.h"
#include "game/features/rewards/daily/DailyRewardPopUp.h"
#include "game/features/rewards/daily/DayRewardItemRenderer.h"
#include "game/model/TimeUtil.h"
#include "game/shell/MenuAssetsLoadingScreen.h"
#include "game/ui/FontHelper.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"

#include <algorithm>

namespace tarrowind {

namespace {
constexpr double LIST_NARROWER = 50;
constexpr double LIST_BOTTOM = 10;
constexpr double TILE_GAP = 10;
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
    setLayoutData(*title, AnchorLayoutData{.top = 4, .horizontalCenter = 0});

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
    _list->setLayout(TiledRowsLayout{.horizontalGap = TILE_GAP, .verticalGap = TILE_GAP});
    _list->setHorizontalScrollPolicy(ScrollPolicy::Off);
    // The days stay within the painted frame, which is narrower than a wide screen.
    const double frameWidth = background->width() > 0 ? std::min(width(), background->width()) : width();
    _list->setWidth(frameWidth - LIST_NARROWER);
    setLayoutData(
        *_list,
        AnchorLayoutData{.top = 6, .bottom = LIST_BOTTOM, .horizontalCenter = 0, .topAnchorDisplayObject = monthRow});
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
    TimeUtil::setEndOfMonthResetCountdownLabel(*_monthLabel, "dailyRewardCalendarPopUpMonthAndResetText",
                                               "dailyRewardCalendarPopUpTimeResetCountdownText");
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
