// The mails that a reply brings: held, shown in the mail box and claimed as the player would, each within the game's
// bounds, however many came and whatever they say.

#include "fuzz/Fuzz.h"
#include "fuzz/Game.h"
#include "game/features/rewards/mail/MailTimeStamp.h"
#include "game/services/notifications/NotificationManager.h"
#include "game/services/notifications/ProcessableNotification.h"

namespace tarrowind {

void fuzz(std::string_view input)
{
    auto& game = FuzzGame::instance();
    const auto reply = decodeReply(input);
    if (!reply)
        return;
    game.signInAfresh();
    auto& mails = NotificationManager::instance();
    mails.handleNotifications(reply->notifications);
    require(mails.notificationCount() <= static_cast<int>(reply->notifications.size()), "no mail is held twice");

    // The mail box lists each with its date; then each is claimed, which pays what it brings.
    std::vector<std::shared_ptr<ProcessableNotification>> held;
    for (const auto& [key, notification] : mails.notifications()) {
        MailTimeStamp::format(static_cast<double>(notification->getNotificationTO().timestamp));
        held.push_back(notification);
    }
    for (const auto& notification : held) {
        try {
            mails.processNotification(*notification);
        } catch (const std::runtime_error&) {
            // A mail that the game cannot apply is met as a reply that it cannot apply.
        }
    }
    mails.clearAllNotificationsWithoutProcessing();
    game.platform.loop().settle();
    freeReleased();
}

} // namespace tarrowind
