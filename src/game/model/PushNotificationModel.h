#pragma once

#include "base/Object.h"

#include <string>

namespace tarrowind {

class PushKit;

/// Registers the device for push notifications, and tells the game server its token. Whether the game has ever
/// asked survives in the preferences; the retries, at most three in a run, are never counted down again.
class PushNotificationModel : public Object {
public:
    static constexpr char PUSH_NOTIFICATION_REQUEST_STORAGE_KEY[] = "hasRequestedPushNotificationPermissions";
    static constexpr int MAX_RETRIES = 3;

    /// The last step of the start-up chain; reloads do not run it again.
    void init();
    void switchOn();
    void switchOff();

    /// Sends the token to the server as an audit change, with this device's type.
    static void registerPushNotification(const std::string& token);

    bool isSupported() const { return _isSupported; }
    bool hasAskedOnce() const { return _hasAskedOnce; }
    int retryCount() const { return _retryCount; }

    static PushKit& kit();

private:
    void registerDevice();
    void registrationSucceeded(const std::string& token);
    void registrationFailed(const std::string& description);
    void stopListening();

    bool _isSupported = false;
    bool _hasAskedOnce = false;
    int _retryCount = 0;
    Scope _registering{*this};
};

} // namespace tarrowind
