#pragma once

#include "base/Signal.h"
#include "game/core/SingletonBase.h"

#include <optional>
#include <string>

namespace tarrowind {

class GamePlayer;
class PlayerProfile;

/// The one account of the running game: what the login gave, and the live player.
class AccountManager : public SingletonBase<AccountManager> {
public:
    AccountManager();

    /// A login has yielded another account than the one before.
    Signal<> accountChanged;

    /// Goes into the header of every request.
    std::optional<std::string> authenticationTicket;
    /// The installation key, which identifies the account to the login.
    std::optional<std::string> cinta;

    /// The player's id.
    const std::optional<std::string>& clide() const { return _clide; }
    void setClide(std::optional<std::string> clide);

    /// Null until the first sync. Each sync replaces it, so look it up rather than keep it.
    GamePlayer* player() const { return _player.get(); }
    void setPlayer(std::shared_ptr<GamePlayer> player);

protected:
    void onDispose() override;

private:
    std::optional<std::string> _clide;
    std::optional<std::string> _lastKnownClide;
    std::shared_ptr<GamePlayer> _player;
};

/// For the many places that only run after the first sync. They throw before it.
GamePlayer& signedInPlayer();
PlayerProfile& signedInProfile();

} // namespace tarrowind
