/*
 * Drives push registration from the kit's signals. Both init() and switchOn() lead to
 * registerDevice(), which records that the player has been asked, subscribes to the outcome and
 * starts the request. Success sends the token to the server; failure starts the request again
 * until the retries are used up. The subscriptions of a running request live in _registering,
 * apart from the lasting ones made in init(), so they can be dropped together.
 */
#include "game/model/PushNotificationModel.h"

#include "game/core/Constants.h"
#include "game/core/Debug.h"
#include "game/model/audits/PlayerAudits.h"
#include "game/rpc/RequestManager.h"
#include "game/transfer/LocalStorage.h"
#include "game/utils/DeviceHelper.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "platform/kits/PhoneKits.h"

namespace tarrowind {

namespace {

constexpr const char* CHANNEL = Debug::CHANNEL_PUSH_NOTIFICATION;

proto::DeviceType deviceType()
{
    const bool isProduction = Constants::isProductionBuild();
    if (DeviceHelper::isAndroid())
        return isProduction ? proto::DeviceType::Android_Standard_Production
                            : proto::DeviceType::Android_Standard_Sandbox;
    if (DeviceHelper::isIOS())
        return isProduction ? proto::DeviceType::Apple_Standard_Production : proto::DeviceType::Apple_Standard_Sandbox;
    // Neither phone platform: the value 0 stands in for a device type.
    return proto::DeviceType{0};
}

} // namespace

PushKit& PushNotificationModel::kit()
{
    return *Platform::current().kits().push;
}

void PushNotificationModel::init()
{
    try {
        // A missing or empty entry leaves the flag false, so the player counts as not yet asked.
        if (const auto asked = LocalStorage::retrieveMessage(PUSH_NOTIFICATION_REQUEST_STORAGE_KEY);
            asked && !asked->empty())
            _hasAskedOnce = *asked == "true";
        kit().initialise();
        kit().received.add(
            *this, [](const std::string& data) { Debug::log("Remote notification received! \n" + data, CHANNEL); });
        kit().failed.add(
            *this, [](const std::string& data) { Debug::logWarning("Push Notification Error: " + data, CHANNEL); });
        // Must come before registerDevice(), which returns at once while this is false. If
        // initialise() throws, it stays false and the switches do nothing.
        _isSupported = true;

        // A player who was asked before and has notifications off is not asked again. With
        // notifications on, each start registers anew and so sends the token again.
        if (kit().areNotificationsEnabled() || !_hasAskedOnce)
            registerDevice();
    } catch (const std::exception& error) {
        if (DeviceHelper::isAndroid() || DeviceHelper::isIOS())
            Debug::logError(std::string("Can not init push notification service ") + error.what(), CHANNEL);
    }
}

void PushNotificationModel::switchOn()
{
    // A token means that the device is registered already.
    if (!_isSupported || !kit().deviceToken().empty())
        return;
    if (kit().areNotificationsEnabled() || !_hasAskedOnce)
        registerDevice();
}

void PushNotificationModel::switchOff()
{
    if (!_isSupported || kit().deviceToken().empty() || !kit().areNotificationsEnabled())
        return;
    kit().unregistered.add(_registering, [this] {
        stopListening();
        Debug::log("PN unregistration succeeded.", CHANNEL);
    });
    kit().unregisterDevice();
}

void PushNotificationModel::registerPushNotification(const std::string& token)
{
    RequestManager::instance().sendAuditChange(RegisterForPushCommand(deviceType(), token));
}

void PushNotificationModel::registerDevice()
{
    if (!_isSupported || !kit().isSupported())
        return;
    Debug::log("Registering for push notifications", CHANNEL);
    // Recorded before the request goes out, so that a game closed before the answer still counts
    // as having asked.
    _hasAskedOnce = true;
    LocalStorage::storeMessage(PUSH_NOTIFICATION_REQUEST_STORAGE_KEY, "true");
    kit().registered.add(_registering, [this](const std::string& token) { registrationSucceeded(token); });
    kit().registrationFailed.add(_registering,
                                 [this](const std::string& description) { registrationFailed(description); });
    kit().registerDevice(Platform::current().settings().service("pushSenderId", ""));
}

void PushNotificationModel::registrationSucceeded(const std::string& token)
{
    stopListening();
    registerPushNotification(token);
    // The token reaches the server, never the log.
    Debug::log("Registration succeeded", CHANNEL);
}

void PushNotificationModel::registrationFailed(const std::string& description)
{
    Debug::logError("Registration failed! " + description, CHANNEL);
    // With MAX_RETRIES at 3, a first attempt and three repeats make four requests. The count is
    // not reset on success, so later registrations share what is left.
    if (_retryCount < MAX_RETRIES) {
        ++_retryCount;
        // registerDevice() subscribes again; without this, the next answer would be handled twice.
        stopListening();
        registerDevice();
        return;
    }
    stopListening();
}

void PushNotificationModel::stopListening()
{
    // Ends the subscriptions to registered, registrationFailed and unregistered; received and
    // failed are bound to the model itself and stay.
    _registering.reset();
}

} // namespace tarrowind
