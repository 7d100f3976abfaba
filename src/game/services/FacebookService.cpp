/*
 * Brings up the social network's kit and forwards usage events to it. `init` checks for support,
 * sets the version and listeners, then initialises the kit; `_ready` becomes true when that last
 * step succeeds. Until then events and flushes are dropped, not queued.
 */
#include "game/services/FacebookService.h"

#include "game/core/Constants.h"
#include "game/model/GameServicesModel.h"
#include "game/model/player/AccountManager.h"
#include "game/utils/DeviceHelper.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "platform/kits/PhoneKits.h"

#include <fmt/format.h>

namespace tarrowind {

namespace {

SocialKit& socialKit()
{
    return *Platform::current().kits().social;
}

const char* sessionText(SocialKit::Session session)
{
    switch (session) {
    case SocialKit::Session::Opened: return "Session opened";
    case SocialKit::Session::Closed: return "Session closed";
    case SocialKit::Session::OpenDisabled: return "Session open disabled";
    // Takes in whatever session value is not named above.
    default: return "Session open error";
    }
}

EventParameters::value_type textOrNone(const char* name, const std::optional<std::string>& text)
{
    if (text)
        return {name, *text};
    // The parameter stays in the event with a null value, so its name is present either way.
    return {name, nullptr};
}

} // namespace

void FacebookService::init()
{
    const bool supported = isKitSupported();
    Debug::log(fmt::format("is supported: {}", supported), Debug::CHANNEL_FACEBOOK_API);
    // The listeners go on before `initialise`, so that a session change or failure raised during
    // it is logged.
    if (!supported || !listenToKit())
        return;

    const char* setting = Constants::isProductionBuild() ? "socialAppId" : "socialTestAppId";
    _ready = socialKit().initialise(Platform::current().settings().service(setting, ""));
    if (_ready) {
        Debug::log("Facebook API initialized!", Debug::CHANNEL_FACEBOOK_API);
    } else {
        // The kit is let go after a failed initialisation; `_ready` stays false, so no later event
        // reaches it.
        socialKit().release();
        Debug::logError("Initialising the social network's kit failed", Debug::CHANNEL_FACEBOOK_API);
    }
}

bool FacebookService::isKitSupported()
{
    // Even reaching the kit may throw, so that happens inside the `try` and counts as unsupported.
    // The error is logged on phones and passed over elsewhere.
    try {
        return socialKit().isSupported();
    } catch (const std::exception& error) {
        if (DeviceHelper::isAndroid() || DeviceHelper::isIOS())
            Debug::logError(fmt::format("Starting the social network's extension failed: {}", error.what()));
        return false;
    }
}

bool FacebookService::listenToKit()
{
    try {
        socialKit().setApplicationVersion(Constants::CLIENT_APP_VERSION());
    } catch (const std::exception& error) {
        Debug::logError(fmt::format("FacebookServices: {}", error.what()));
        // The version is the first thing set on the kit; if that throws, the kit is released and
        // `init` stops before any listener is added.
        socialKit().release();
        return false;
    }
    socialKit().sessionChanged.add(
        *this, [](SocialKit::Session session) { Debug::log(sessionText(session), Debug::CHANNEL_FACEBOOK_API); });
    socialKit().failed.add(*this,
                           [](const std::string& message) { Debug::logError(message, Debug::CHANNEL_FACEBOOK_API); });
    return true;
}

void FacebookService::logEvent(const std::string& name, const EventParameters& parameters)
{
    // Returning here also spares the account and model lookups below when there is no kit to tell.
    if (!_ready)
        return;
    EventParameters all = {textOrNone("clide", AccountManager::instance().clide()),
                           textOrNone("gameServices", _gameServicesModel->gameServiceId())};
    // The caller's parameters follow the two common ones; a repeated name is not merged here.
    all.insert(all.end(), parameters.begin(), parameters.end());
    socialKit().logEvent(name, all);
}

void FacebookService::flushAppEvents()
{
    // Without a ready kit there is nothing to flush, as `logEvent` passed nothing on.
    if (_ready)
        socialKit().flush();
}

} // namespace tarrowind
