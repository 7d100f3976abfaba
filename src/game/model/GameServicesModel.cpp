/*
 * Puts the platform's game services behind a single sign-in result. Set-up subscribes to the kit's
 * signals and initialises the service on offer. A fresh sign-in that succeeds and one already in
 * force both end in takeCurrentPlayer(), which stores the player and dispatches
 * signInSuccessStatus. The support flag keeps sign-in, sign-out and the queries away from the kit
 * when set-up has failed.
 */
#include "game/model/GameServicesModel.h"

#include "game/core/Constants.h"
#include "game/core/Debug.h"
#include "game/utils/DeviceHelper.h"
#include "platform/Platform.h"
#include "platform/kits/PhoneKits.h"

#include <fmt/format.h>

namespace tarrowind {

GameServicesKit& GameServicesModel::kit()
{
    return *Platform::current().kits().gameServices;
}

void GameServicesModel::log(const std::string& line)
{
    Debug::log(line, Debug::CHANNEL_GAMESERVICES);
}

void GameServicesModel::init()
{
    try {
        _isSupported = kit().isSupported();
        log(fmt::format("Supported: {}", _isSupported));
        log("Version: " + kit().version());
        if (_isSupported)
            setUpKit();
        else
            log("GameServices is not supported on this platform.");
    } catch (const std::exception& error) {
        // setUpKit() can throw after the flag has become true, so it is cleared here; a later
        // signIn() then answers false instead of calling a half-prepared kit.
        _isSupported = false;
        if (DeviceHelper::isAndroid() || DeviceHelper::isIOS())
            Debug::logError(fmt::format("GameServices init error: {}", error.what()), Debug::CHANNEL_GAMESERVICES);
    }
}

void GameServicesModel::setUpKit()
{
    using Service = GameServicesKit::Service;

    // Subscribed before initialise(), so that a signal raised during that call is heard too.
    kit().initialised.add(*this, [] { log("Is ready!"); });
    kit().signInSucceeded.add(*this, [this] {
        log("Sign in success");
        takeCurrentPlayer();
    });
    kit().signInFailed.add(*this, &GameServicesModel::onSignInFailed);
    kit().signOutSucceeded.add(*this, [](const std::string& message) { log("Sign out success: " + message); });

    if (kit().offers(Service::GameCenter)) {
        log("Initialising iOS Game Center");
        kit().initialise({.service = Service::GameCenter, .sandbox = Constants::isProductionBuild()});
    } else if (kit().offers(Service::PlayGames)) {
        log("Initialising Play Game Services");
        kit().initialise({.service = Service::PlayGames, .clientId = Constants::GOOGLE_PLAY_CLIENT_ID()});
    }
}

void GameServicesModel::signIn()
{
    if (!_isSupported) {
        // Answers inside the call, as the next branch does; a fresh sign-in is answered through
        // the kit's signals.
        signInSuccessStatus.dispatch(false);
    } else if (kit().isSignedIn()) {
        log("Already signed in");
        takeCurrentPlayer();
    } else {
        log("Start signing in");
        kit().signIn();
    }
}

void GameServicesModel::signOut()
{
    if (!_isSupported)
        return;
    log("Signing out");
    kit().signOut();
    // Does not wait for the kit's confirmation: the id and the name are absent as soon as this
    // returns.
    _player.reset();
}

bool GameServicesModel::isUserAuthenticated() const
{
    if (!_isSupported)
        return false;
    // Asks the kit, not _player, as the kit can be signed in and yet have given no player.
    const bool isSignedIn = kit().isSignedIn();
    log(fmt::format("Signed in: {}", isSignedIn));
    return isSignedIn;
}

std::optional<std::string> GameServicesModel::gameServiceId() const
{
    return _isSupported && _player ? std::optional(_player->id) : std::nullopt;
}

std::optional<std::string> GameServicesModel::playerName() const
{
    return _isSupported && _player ? std::optional(_player->alias) : std::nullopt;
}

void GameServicesModel::takeCurrentPlayer()
{
    _player = kit().player();
    // Without the id: the log's history travels with every error report.
    log(_player ? fmt::format("Player displayName:{} alias:{}", _player->displayName, _player->alias)
                : "Cannot find player info");
    // Dispatched after _player is set, so that a listener can already read gameServiceId(). A
    // sign-in without a player counts as failed.
    signInSuccessStatus.dispatch(_player.has_value());
}

void GameServicesModel::onSignInFailed(const std::string& message)
{
    if (message.empty())
        Debug::logWarning("Sign in failed", Debug::CHANNEL_GAMESERVICES);
    else
        Debug::logError("Sign in failed: " + message, Debug::CHANNEL_GAMESERVICES);
    signInSuccessStatus.dispatch(false);
}

} // namespace tarrowind
