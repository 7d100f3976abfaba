#include "game/features/rewards/daily/NextDayRewardTimer.h"

#include "base/Numbers.h"
#include "engine/display/SlicedImage.h"
#include "engine/ui/controls/Label.h"
#include "game/clocks/GameClock.h"
#include "game/features/rewards/daily/DailyRewardRules.h"
#include "game/model/TimeUtil.h"
#include "game/model/content/Localization.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/PlayerProfile.h"
#include "game/ui/FontHelper.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"

#include <cmath>

namespace tarrowind {

namespace {
constexpr std::uint32_t CAPTION_GREY = 0xB4B4B4;
} // namespace

NextDayRewardTimer::NextDayRewardTimer() : SpriteBase(false, 0, 0)
{
    setName("nextDayRewardTimer");
}

void NextDayRewardTimer::onInitialize()
{
    setLayout(AnchorLayout{});
    // Behind a last claim (a clock set back), the next day is the one after that claim, as the availability holds.
    const double from =
        DailyRewardRules::calendarTime(GameClock::instance().serverTime(), signedInProfile().lastClaimedRewardTime());
    _resetTime = (std::floor(from / TimeUtil::ONE_DAY) + 1) * TimeUtil::ONE_DAY;

    const auto background = addChild(LobbyAssets::manager().getScale3Image("coutdownBG", 20, 11));
    setLayoutData(*background, fillParent());

    const auto group = addChild(make<LayoutGroup>(VerticalLayout{.horizontalAlign = HorizontalAlign::Center}));
    const auto caption = group->addChild(
        make<Label>(TextRenderUtils::createCenteredRenderer(FontHelper::FRONTENAC_BOLD_DESC(), 16, CAPTION_GREY),
                    Localization::getText("nextDayRewardTimerAvailableIn")));
    caption->setPadding({.top = 5});
    _timeLeft =
        group->addChild(make<Label>(TextRenderUtils::createCenteredRenderer(FontHelper::ROBOTO_BOLD_DESC(), 20)));
    _timeLeft->setName("timeLeft");
    setLayoutData(*group, centerInParent());

    _timer.tick.add(*this, &NextDayRewardTimer::tick);
    tick();
}

void NextDayRewardTimer::onArrival()
{
    SpriteBase::onArrival();
    if (!_isComplete)
        _timer.start();
}

void NextDayRewardTimer::onDeparture()
{
    _timer.stop();
    SpriteBase::onDeparture();
}

void NextDayRewardTimer::tick()
{
    if (_isComplete)
        return;
    const double left = _resetTime - GameClock::instance().serverTime();
    if (left > 0) {
        // Within a day "HH:MM:SS"; beyond it, which only a clock set back behind the last claim brings, in whole days
        // as the game's other countdowns write them, which the tile has room for.
        _timeLeft->setText(TimeUtil::convertTimestampToUIString(left));
        return;
    }
    _isComplete = true;
    _timer.stop();
    _timeLeft->setText("00:00:00");
    countdownComplete.dispatch();
}

void NextDayRewardTimer::onDispose()
{
    _timer.stop();
    SpriteBase::onDispose();
}

} // namespace tarrowind
