/*
 * Gives each server notification an object whose class decides what happens on arrival and what
 * happens on claiming. `create` picks the class by the notification's type, and the constructor
 * reads the two marks back from the signed-in player's cookies, so a player must be signed in
 * before one is made. `preProcessNotification` runs the arrival effect unless its mark is set, and
 * `processNotification` drops both cookies before applying the claim effect.
 */
#include "game/services/notifications/ProcessableNotification.h"

#include "game/core/Constants.h"
#include "game/core/Debug.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/GamePlayer.h"

#include <fmt/format.h>

namespace tarrowind {

namespace {

// Each mark serves twice, as the ending of its cookie's name and as the cookie's value.
constexpr char READ[] = "READ";
constexpr char PRE_PROCESSED[] = "PRE_PROCESSED";

// A negative amount is logged and grants nothing; zero still goes to `topupGems`.
void grantNotifiedGems(int amount)
{
    if (amount < 0)
        Debug::logError(fmt::format("A notification grants {} gems", amount));
    else
        signedInProfile().topupGems(amount, Constants::SOURCE_NOTIFICATION);
}

/// A notification that lacks its payload has no effect, but can still be claimed.
template <class Payload>
bool isDelivered(const proto::Box<Payload>& payload, const proto::NotificationTO& notification)
{
    if (!payload)
        Debug::logError(fmt::format("Notification {} lacks its payload", notification.sequencedTimestamp));
    return payload.has_value();
}

class GemRewardNotification : public ProcessableNotification {
public:
    using ProcessableNotification::ProcessableNotification;

protected:
    void process() override
    {
        if (const auto& reward = getNotificationTO().resourceRewardNotification;
            isDelivered(reward, getNotificationTO()))
            grantNotifiedGems(reward->amount);
    }
};

class PvPDefeatedNotification : public ProcessableNotification {
public:
    using ProcessableNotification::ProcessableNotification;

protected:
    // All the effect is on arrival: the location is lost whether or not the player ever claims the
    // message.
    void preProcess() override
    {
        const auto& defeat = getNotificationTO().pvpDefeatedNotification;
        if (!isDelivered(defeat, getNotificationTO()))
            return;
        signedInProfile().removeOccupiedLocation(defeat->locationId);
        // The location is already removed by now, so a missing length costs only the update of the
        // previously occupied ones.
        if (isDelivered(defeat->pvpLayerOccupiedLength, getNotificationTO()))
            signedInPlayer().updatePreviouslyOccupiedLocations(defeat->locationId, *defeat->pvpLayerOccupiedLength);
    }
};

class PvPRankChangeNotification : public ProcessableNotification {
public:
    using ProcessableNotification::ProcessableNotification;

protected:
    void preProcess() override
    {
        if (const auto& change = getNotificationTO().pvpRankChangeNotification;
            isDelivered(change, getNotificationTO())) {
            signedInPlayer().clearPvPData();
            signedInPlayer().setPvPPreviousDataLocations(change->pvpPreviousOccupiedLocations);
        }
    }

    // The gems wait for the claim, while the new PvP data was taken on arrival. A missing payload
    // is passed over silently here, as `preProcess` logs it.
    void process() override
    {
        if (const auto& change = getNotificationTO().pvpRankChangeNotification)
            grantNotifiedGems(change->amount);
    }
};

} // namespace

// `cookieName` reads `_notification`, so that member must stay declared before the two flags:
// members are initialised in the order of their declaration.
ProcessableNotification::ProcessableNotification(proto::NotificationTO notification)
    : _notification(std::move(notification)), _read(hasMark(READ)), _preProcessed(hasMark(PRE_PROCESSED))
{
}

std::shared_ptr<ProcessableNotification> ProcessableNotification::create(const proto::NotificationTO& notification)
{
    switch (notification.notificationType) {
    case proto::NotificationTypeTO::GemsReward: return make<GemRewardNotification>(notification);
    case proto::NotificationTypeTO::PvPDefeated: return make<PvPDefeatedNotification>(notification);
    case proto::NotificationTypeTO::PvPRankChange: return make<PvPRankChangeNotification>(notification);
    // Any other type gets the base class, whose two hooks do nothing; it can still be read and
    // claimed.
    default: return make<ProcessableNotification>(notification);
    }
}

void ProcessableNotification::markAsRead()
{
    if (!std::exchange(_read, true))
        signedInPlayer().setCookie(cookieName(READ), READ);
}

void ProcessableNotification::preProcessNotification()
{
    // The flag is set before the work, so a nested call returns at once. The cookie follows the
    // work, so if `preProcess` throws, a later run of the game tries again.
    if (std::exchange(_preProcessed, true))
        return;
    preProcess();
    signedInPlayer().setCookie(cookieName(PRE_PROCESSED), PRE_PROCESSED);
}

void ProcessableNotification::processNotification()
{
    // Only the cookies go; the flags of this object stay as they are. A new object made from the
    // same notification would find no marks and pre-process it again.
    signedInPlayer().removeCookie(cookieName(READ));
    signedInPlayer().removeCookie(cookieName(PRE_PROCESSED));
    process();
}

// Type value 2, timestamp 1700 and mark READ give `MAILBOX_MESSAGE_2_1700_READ`. Changing the
// format or the enum's values would orphan the marks already stored.
std::string ProcessableNotification::cookieName(std::string_view mark) const
{
    const auto kind = static_cast<int>(_notification.notificationType);
    return fmt::format("MAILBOX_MESSAGE_{}_{}_{}", kind, _notification.sequencedTimestamp, mark);
}

bool ProcessableNotification::hasMark(const char* mark) const
{
    return signedInPlayer().playerTokens().getCookie(cookieName(mark)) == mark;
}

} // namespace tarrowind
