#pragma once

#include "base/Signal.h"

#include <string>

namespace tarrowind {

/// The platform's push notifications. This base is the desktop's side, which has none.
class PushKit {
public:
    virtual ~PushKit() = default;

    /// With the notification's data.
    Signal<std::string> received;
    /// With the kit's description.
    Signal<std::string> failed;
    /// With the device's token.
    Signal<std::string> registered;
    Signal<std::string> registrationFailed;
    Signal<> unregistered;

    /// May throw.
    virtual void initialise() {}
    virtual bool isSupported() const { return false; }
    /// Whether the player lets the game show notifications.
    virtual bool areNotificationsEnabled() const { return false; }
    /// Empty when the device has none.
    virtual std::string deviceToken() const { return {}; }
    virtual void registerDevice(const std::string& /*senderId*/) {}
    virtual void unregisterDevice() {}
};

} // namespace tarrowind
