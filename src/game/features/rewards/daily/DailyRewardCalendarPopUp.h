#pragma once

#include "engine/ui/scrolling/List.h"
#include "game/features/rewards/daily/DailyRewardEvents.h"
#include "game/ui/popups/PopupBase.h"
#include "platform/Timers.h"

namespace tarrowind {

class Label;
class MenuAssetsLoadingScreen;

/// The month's days as tiles: claimed ones bannered, today's flashing, tomorrow's counting down. Tapping today's
/// opens the claim, and the calendar closes with it. Above them, the time until the calendar starts again.
class DailyRewardCalendarPopUp : public PopupBase {
public:
    using Days = List<DailyRewardCalendarData>;

    static constexpr EventType<Event> REQUEST_DATA{"DailyRewardCalendarPopUp.REQUEST_DATA"};

    DailyRewardCalendarPopUp();

    /// Rebuilds every tile. Ignored until the calendar's pack has loaded; it then asks by itself.
    void setUpListData(std::vector<DailyRewardCalendarData> entries);

    bool hasLoadedAssets() const { return _assetsLoaded; }

protected:
    void onInitialize() override;
    void onDispose() override;

private:
    void build();
    void updateMonthLabel();
    void openClaim();

    std::shared_ptr<MenuAssetsLoadingScreen> _loadingScreen;
    std::shared_ptr<Days> _list;
    std::shared_ptr<Label> _monthLabel;
    std::unique_ptr<Timer> _labelTimer;
    bool _assetsLoaded = false;
};

} // namespace tarrowind
