#pragma once

#include "base/Object.h"
#include "platform/kits/GameServicesKit.h"

namespace tarrowind {

/// The player's sign-in with the platform's game services, by which an account can be restored.
class GameServicesModel : public Object {
public:
    /// Every sign-in's result. It may come inside `signIn()`, so subscribe first.
    Signal<bool> signInSuccessStatus;

    void init();
    void signIn();
    void signOut();
    bool isUserAuthenticated() const;
    /// False where the platform has no game services, or they failed to set up: every sign-in then fails.
    bool isSupported() const { return _isSupported; }

    /// Both are absent while not signed in.
    std::optional<std::string> gameServiceId() const;
    std::optional<std::string> playerName() const;

private:
    static GameServicesKit& kit();
    static void log(const std::string& line);

    void setUpKit();
    void takeCurrentPlayer();
    void onSignInFailed(const std::string& message);

    std::optional<GameServicesKit::Player> _player;
    bool _isSupported = false;
};

} // namespace tarrowind
