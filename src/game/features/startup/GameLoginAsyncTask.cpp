/*
 * Signs the player in with a single request and completes once the device holds the account's key.
 * execute() restores the chosen name, the art version and the kept content, then signIn() either
 * asks through FirstStartEnterNamePopup or goes straight to logIn(). onReply() fills
 * AccountManager and has a new key stored. A key reported as transferred is dropped instead, and
 * the player is asked again.
 */
#include "game/features/startup/GameLoginAsyncTask.h"

#include "engine/ui/PopUpManager.h"
#include "game/core/Constants.h"
#include "game/core/Debug.h"
#include "game/core/Globals.h"
#include "game/features/startup/FirstStartEnterNamePopup.h"
#include "game/features/startup/LoginCommands.h"
#include "game/features/startup/art/InstalledArt.h"
#include "game/model/ArtModel.h"
#include "game/model/GameServicesModel.h"
#include "game/model/content/GameContent.h"
#include "game/model/content/Localization.h"
#include "game/model/player/AccountManager.h"
#include "game/rpc/RequestManager.h"
#include "game/services/DeltaDNAAnalyticsService.h"
#include "game/transfer/LocalStorage.h"
#include "game/ui/popups/ConfirmWithCloseButton.h"
#include "game/ui/popups/ErrorPopup.h"
#include "game/ui/popups/RetryPopup.h"
#include "game/utils/DeviceHelper.h"
#include "proto/Operations.h"

namespace tarrowind {

namespace {

// A type of its own for global<>(), so that the name does not share its place with another
// optional string.
struct FirstStartChoice {
    std::optional<std::string> name;
};

} // namespace

// Returns a reference that callers also write through. The value outlives the task, so a reload in
// the same run still finds it.
std::optional<std::string>& GameLoginAsyncTask::playerName()
{
    return global<FirstStartChoice>().name;
}

// Keeps the name in memory for this run and in local storage for the next, where execute() picks
// it up. It may be empty of a value, as when the game services give no player name.
void GameLoginAsyncTask::choosePlayerName(const std::optional<std::string>& name)
{
    playerName() = name;
    LocalStorage::storeMessage(LocalStorage::PREF_FIRST_START_NAME, name);
}

void GameLoginAsyncTask::forgetPlayerName()
{
    playerName().reset();
    // Storage is written only if it holds a name, which saves a needless write.
    if (LocalStorage::retrieveMessage(LocalStorage::PREF_FIRST_START_NAME))
        LocalStorage::storeMessage(LocalStorage::PREF_FIRST_START_NAME, std::nullopt);
}

void GameLoginAsyncTask::execute()
{
    // A name chosen in this run goes before the stored one.
    if (!playerName())
        playerName() = LocalStorage::retrieveMessage(LocalStorage::PREF_FIRST_START_NAME);
    // An empty version stands for having no art, so a device that never stored one asks for
    // everything.
    ArtModel::artVersion() = LocalStorage::retrieveMessage(LocalStorage::PREF_ART_VERSION).value_or("");
    Debug::logWarning("Local storage has art version " + ArtModel::artVersion());
    // A download or an unpacking that was cut short leaves the version of art that is no longer whole: asking
    // with none brings the art anew.
    if (!ArtModel::artVersion().empty() && !InstalledArt::isComplete()) {
        Debug::logWarning("The art of version " + ArtModel::artVersion() + " is incomplete; asking for new art");
        ArtModel::artVersion() = "";
    }

    // Every request names the version of the content held, so the one that the device keeps is read first.
    if (auto& content = GameContent::instance(); !content.hasContent())
        return content.readKeptContent({*this, &GameLoginAsyncTask::signIn});
    // Reached only when the content is already in memory, as on a reload. Otherwise
    // readKeptContent() has been given signIn() as its callback, and calling it here as well would
    // send two logins.
    signIn();
}

void GameLoginAsyncTask::signIn()
{
    // A missing key and an empty one count alike as having no account.
    if (AccountManager::instance().cinta.value_or("").empty())
        askForAccount();
    else
        logIn(_gameServicesModel->gameServiceId());
}

void GameLoginAsyncTask::askForAccount()
{
    const auto popup = PopUpManager::instance().addPopUp(make<FirstStartEnterNamePopup>());
    // Kept as a weak reference, so the task does not hold the popup alive after it closes.
    _popup = popup;
    // All listeners of the choice belong to _choosing, which logIn() resets, so a late click or
    // answer cannot start a second login.
    popup->useLocalUserClickedSignal.add(_choosing, [this](const std::string& name) {
        choosePlayerName(name);
        logIn(std::nullopt);
    });
    popup->connectToServicesClickedSignal.add(_choosing, [this] {
        // Listens before signIn() is called, so an answer given at once is not missed.
        _gameServicesModel->signInSuccessStatus.addOnce(_choosing,
                                                        [this](bool loggedIn) { onGameServicesAnswer(loggedIn); });
        _gameServicesModel->signIn();
    });
}

void GameLoginAsyncTask::onGameServicesAnswer(bool loggedIn)
{
    // On failure the popup and its listeners stay, so the player can press again or type a name.
    if (!loggedIn) {
        Debug::logWarning("Game services login failed. loggedIn: false player:" +
                          _gameServicesModel->playerName().value_or("null"));
        // A refused or cancelled sign-in needs no words, but a device without game services would leave the
        // newcomer pressing a button that can never work.
        if (!_gameServicesModel->isSupported())
            PopUpManager::instance().addPopUp(
                make<ErrorPopup>(Localization::getText("loginGameServicesUnavailableTitle"),
                                 Localization::getText("loginGameServicesUnavailableMessage"), true,
                                 Localization::getText(Localization::CONFIRM)));
        return;
    }
    choosePlayerName(_gameServicesModel->playerName());
    // Unlike the way by name, this one does not close the popup by itself. It may already be gone,
    // hence the check.
    if (const auto popup = _popup.lock())
        popup->close();
    logIn(_gameServicesModel->gameServiceId());
}

void GameLoginAsyncTask::logIn(const std::optional<std::string>& gameServiceId)
{
    _choosing.reset();
    const auto command = make<AllInOneLoginCommand>(AccountManager::instance().cinta, gameServiceId);
    command->onSuccess = {*this, &GameLoginAsyncTask::onReply};
    RequestManager::instance().sendRequest(command);
}

void GameLoginAsyncTask::onReply(const proto::BaseResp& reply)
{
    const auto& login = *reply.respAllInOneLogin;
    // Checked before anything is copied, so a refused key leaves no ticket or other account data
    // behind.
    if (login.cintaTransferredError) {
        onKeyTransferred();
        return;
    }

    auto& account = AccountManager::instance();
    account.authenticationTicket = login.authenticationTicket;
    _analytics->resetSession(login.clide.value_or(""));
    account.setClide(login.clide);
    // A reply without a key must not cost the device the one that it has.
    if (!login.cinta.value_or("").empty() && login.cinta != account.cinta) {
        // With key A on the device, a reply with B replaces and stores it, while a reply with A or
        // with none completes at once.
        account.cinta = login.cinta;
        storeKey();
    } else {
        dispatchCompleteSignal();
    }
}

/// All that is played on a key that the device has not kept would be lost at the next start.
void GameLoginAsyncTask::storeKey()
{
    // The key is written and then read back, and only a match completes the task. A retry comes
    // back here with the key still in AccountManager, so it needs no second login.
    const auto& key = AccountManager::instance().cinta;
    LocalStorage::storePermanentMessage(Constants::KEY_CINTA, key);
    if (LocalStorage::retrievePermanentMessage(Constants::KEY_CINTA) == key)
        dispatchCompleteSignal();
    else
        showRetryPopup("Failed to save your account :(", "Please free some space on this device and try again",
                       {*this, &GameLoginAsyncTask::storeKey});
}

void GameLoginAsyncTask::onKeyTransferred()
{
    // Without the reset, the next login would send the transferred key again and get the same
    // refusal.
    AccountManager::instance().cinta.reset();
    const auto explanation = Localization::getText(DeviceHelper::isIOS() ? "loginCintaInactiveExplanationIOS"
                                                                         : "loginCintaInactiveExplanationAndroid");
    // There is no close button because the task can only go on through askForAccount(); dismissing
    // the popup any other way would leave the startup waiting.
    PopUpManager::instance().addPopUp(make<ConfirmWithCloseButton>(
        Callback<>{*this, &GameLoginAsyncTask::askForAccount}, Localization::getText("loginCintaInactive"), explanation,
        /*showCloseButton=*/false));
}

} // namespace tarrowind
