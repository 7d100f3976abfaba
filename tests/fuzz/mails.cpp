// The mails that a reply brings: held, shown in the mail box and claimed as the player would, each within the game's
// bounds, however many came and whatever they say. The claims reach the request manager, which finds no server and
// asks the player to try again.

#include "fuzz/Fuzz.h"
#include "fuzz/Game.h"
#include "game/features/rewards/mail/MailTimeStamp.h"
#include "game/services/notifications/NotificationManager.h"
#include "game/services/notifications/ProcessableNotification.h"

namespace tarrowind {

void fuzz(std::string_view input)
{
    int claimed = 0;
    applyReply(input, [&](const proto::BaseResp& reply) {
        auto& mails = NotificationManager::instance();
        mails.handleNotifications(reply.notifications);
        require(mails.notificationCount() <= static_cast<int>(reply.notifications.size()), "no mail is held twice");

        // The mail box lists each with its date; then each is claimed, which pays what it brings.
        std::vector<std::shared_ptr<ProcessableNotification>> held;
        for (const auto& [key, notification] : mails.notifications()) {
            MailTimeStamp::format(static_cast<double>(notification->getNotificationTO().timestamp));
            held.push_back(notification);
        }
        for (const auto& notification : held) {
            try {
                mails.processNotification(*notification);
                ++claimed;
            } catch (const std::runtime_error&) {
                // A mail that the game cannot apply is met as a reply that it cannot apply.
            }
        }
        mails.clearAllNotificationsWithoutProcessing();
        // The claims leave as the game sends them, with no more to wait for.
        RequestManager::instance().flushAudits();
    });
    const auto& popups = FuzzGame::instance().popups();
    require(popups.reloads == 0 && popups.upgrades == 0, "a claim is never refused before it leaves");
    require(popups.errors <= 1, "the player is asked once to try again, however many requests wait");
    require(claimed == 0 || popups.errors == 1, "a claim that finds no server asks the player to try again");
}

} // namespace tarrowind
