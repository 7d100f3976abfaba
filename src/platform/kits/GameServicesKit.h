#pragma once

#include "base/Signal.h"

#include <optional>
#include <string>

namespace tarrowind {

/// Game Center or Google Play Games. This base is the desktop's side, which has neither.
class GameServicesKit {
public:
    enum class Service { GameCenter, PlayGames };

    struct Configuration {
        Service service;
        std::string clientId;
        bool sandbox = false;
    };

    struct Player {
        /// Enough to restore an account: never log it.
        std::string id;
        std::string displayName;
        std::string alias;
    };

    virtual ~GameServicesKit() = default;

    Signal<> initialised;
    /// Also when nobody asked for a sign-in.
    Signal<> signInSucceeded;
    /// Both with the kit's message, which may be empty.
    Signal<std::string> signInFailed;
    Signal<std::string> signOutSucceeded;

    // These four may throw.
    virtual bool isSupported() const { return false; }
    virtual std::string version() const { return {}; }
    virtual bool offers(Service) const { return false; }
    virtual void initialise(const Configuration&) {}

    virtual bool isSignedIn() const { return false; }
    virtual std::optional<Player> player() const { return std::nullopt; }
    virtual void signIn() {}
    virtual void signOut() {}
};

} // namespace tarrowind
