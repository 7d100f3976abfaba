/*
 * Answers the request queue's questions from the game's shared objects and hands arriving
 * notifications to their manager. It keeps no state, so each call reads the current values.
 */
#include "game/services/PlayerRequestSession.h"

#include "base/Numbers.h"
#include "game/model/ArtModel.h"
#include "game/model/content/GameContent.h"
#include "game/model/content/Localization.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/PlayerProfile.h"
#include "game/services/notifications/NotificationManager.h"

namespace tarrowind {

proto::ServerHeaderReq PlayerRequestSession::header() const
{
    // A missing ticket is sent as empty text, so a header can be made before there is one.
    return {
        .authenticationTicket = AccountManager::instance().authenticationTicket.value_or(""),
        .artVersion = ArtModel::artVersion(),
        .contentVersion = GameContent::instance().contentVersion(),
    };
}

RequestSession::Balances PlayerRequestSession::balances() const
{
    // As the server holds them: with what it has paid and the game has not yet added.
    const PlayerProfile& profile = signedInProfile();
    // With 100 coins in the profile and 50 held back, 150 are reported. The level has no held part
    // and goes as it is.
    const PlayerProfile::Credit held = profile.heldBackCredit();
    return {.xp = wrappingSum(profile.xp(), held.xp),
            .level = profile.level(),
            .coins = wrappingSum(profile.coins(), held.coins),
            .gems = wrappingSum(profile.gems(), held.gems)};
}

std::string PlayerRequestSession::text(std::string_view id) const
{
    return Localization::getText(id);
}

void PlayerRequestSession::deliverNotifications(const proto::List<proto::NotificationTO>& notifications)
{
    NotificationManager::instance().handleNotifications(notifications);
}

} // namespace tarrowind
