/*
 * Shared steps for the journeys about letters and daily rewards. They prepare the server's side
 * first, then move the game on and wait until the popup or banner concerned is there. Many end by
 * running the game a little longer, so that the next tap meets a settled screen.
 */
#include "journeys/rewards/RewardSteps.h"

#include "devserver/Periods.h"
#include "game/features/rewards/daily/DailyRewardCalendarPopUp.h"
#include "game/features/rewards/daily/DailyRewardPopUp.h"
#include "game/features/rewards/daily/DayRewardItemRenderer.h"
#include "game/features/rewards/mail/MailBoxPopup.h"
#include "game/model/player/GamePlayer.h"
#include "game/shell/banner/Notification.h"

namespace tarrowind {

void sendLetter(Driver& game, proto::NotificationTypeTO type, const std::string& title, const std::string& message,
                int gems)
{
    using proto::NotificationTypeTO;
    proto::NotificationTO letter{.notificationType = type, .message = message, .title = title};
    // The amount travels in a part that belongs to the type; for other types it isn't sent.
    if (type == NotificationTypeTO::GemsReward)
        letter.resourceRewardNotification = proto::ResourceRewardNotificationTO{.amount = gems};
    if (type == NotificationTypeTO::PvPRankChange)
        letter.pvpRankChangeNotification = proto::PvPRankChangeNotificationTO{.amount = gems};
    game.server().notify(letter);
}

void fetchLetters(Driver& game)
{
    // Any request would do: the letters come along with its reply.
    game.player().saveTeamSwitch();
    game.waitFor<Notification>();
    game.runFor(400);
}

void openMailBox(Driver& game)
{
    game.tap("button_notif");
    game.waitFor<MailBoxPopup>();
    game.runFor(600);
}

void startHavingClaimed(Driver& game, int claimed, int daysAgo)
{
    game.installAccount("mid");
    // Counted back from the game's virtual start, so daysAgo = 1 gives exactly one DAY before it.
    const auto lastClaim = static_cast<std::int64_t>(game.settings.virtualStartTime) - daysAgo * devserver::DAY;
    game.server().editAccount([&](proto::StoredAccount& account) {
        auto& profile = *account.progress->state->profile;
        profile.lastClaimedRewardId = claimed;
        profile.lastDailyRewardClaimTime = lastClaim;
    });
    game.start("mid");
}

DailyRewardCalendarPopUp& waitForCalendar(Driver& game)
{
    auto calendar = game.waitFor<DailyRewardCalendarPopUp>();
    // The popup is there before its day tiles are.
    game.waitUntil("the calendar's days", [&] { return !game.findAll<DayRewardItemRenderer>().empty(); });
    game.runFor(1000);
    return *calendar;
}

void openTodaysClaim(Driver& game)
{
    game.tap("todayTile");
    game.waitFor<DailyRewardPopUp>();
}

} // namespace tarrowind
