/*
 * Holds the login's data and the current player, and tells listeners when the account changes. The
 * installation key is read from local storage on construction, and replacing or clearing the
 * player disposes the one before.
 */
#include "game/model/player/AccountManager.h"

#include "game/core/Constants.h"
#include "game/model/player/GamePlayer.h"
#include "game/transfer/LocalStorage.h"

namespace tarrowind {

AccountManager::AccountManager() : cinta(LocalStorage::retrievePermanentMessage(Constants::KEY_CINTA)) {}

void AccountManager::setClide(std::optional<std::string> clide)
{
    _clide = std::move(clide);
    if (!_clide)
        return;
    // Clearing the id returns above and leaves the last known one, so "a", none, "b" dispatches
    // but "a", none, "a" does not. The first id dispatches nothing either.
    if (const auto previous = std::exchange(_lastKnownClide, _clide); previous && previous != _clide)
        accountChanged.dispatch();
}

void AccountManager::setPlayer(std::shared_ptr<GamePlayer> player)
{
    // The new player is in place before the old one is disposed, so code run by the disposal finds
    // the new one. Setting the same player again disposes nothing.
    if (const auto previous = std::exchange(_player, std::move(player)); previous && previous != _player)
        previous->dispose();
}

void AccountManager::onDispose()
{
    setPlayer(nullptr);
    SingletonBase::onDispose();
}

GamePlayer& signedInPlayer()
{
    auto* player = AccountManager::instance().player();
    if (!player)
        throw std::logic_error("No player is signed in");
    return *player;
}

PlayerProfile& signedInProfile()
{
    return signedInPlayer().profile();
}

} // namespace tarrowind
