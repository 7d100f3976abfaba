/*
 * Runs one link attempt as a chain of callbacks: sign-in, conflict check and, if another account
 * is linked, a fetch of its player and a popup with the choice. The branches end in finish(),
 * which lets go of the popup and completes the task. A global flag spans the attempt, from
 * execute() to the completion signal, so that isRunning() can answer without an instance.
 */
#include "game/features/settings/gameservices/CheckForLinkedGameAccountConflictAsyncTask.h"

#include "engine/context/Injector.h"
#include "engine/ui/PopUpManager.h"
#include "game/core/Constants.h"
#include "game/core/Debug.h"
#include "game/core/EventTracker.h"
#include "game/core/Globals.h"
#include "game/features/settings/gameservices/GameServicesAuthEvent.h"
#include "game/features/settings/gameservices/GameServicesCommands.h"
#include "game/features/settings/gameservices/LinkedAccountConflictPopUp.h"
#include "game/model/GameServicesModel.h"
#include "game/model/player/AccountManager.h"
#include "game/rpc/RequestManager.h"
#include "game/shell/SessionSteps.h"
#include "proto/Operations.h"
#include "proto/PlayerState.h"

#include <fmt/format.h>

namespace tarrowind {

namespace {

constexpr char TASK_NAME[] = "CheckForLinkedGameAccountConflictAsyncTask";

struct LinkAttempt {
    bool running = false;
};

void log(const std::string& line)
{
    Debug::log(line, Debug::CHANNEL_GAMESERVICES);
}

} // namespace

void CheckForLinkedGameAccountConflictAsyncTask::dispatchCompleteSignal()
{
    // Only the first completion clears the flag. A repeated call on a finished task must not clear
    // it, as a newer attempt may have set it by then.
    if (!isComplete())
        global<LinkAttempt>().running = false;
    AsyncTask::dispatchCompleteSignal();
}

bool CheckForLinkedGameAccountConflictAsyncTask::isRunning()
{
    return global<LinkAttempt>().running;
}

void CheckForLinkedGameAccountConflictAsyncTask::execute()
{
    global<LinkAttempt>().running = true;
    // The answer may come inside `signIn()`.
    _gameServicesModel->signInSuccessStatus.addOnce(*this, &CheckForLinkedGameAccountConflictAsyncTask::onSignIn);
    _gameServicesModel->signIn();
}

void CheckForLinkedGameAccountConflictAsyncTask::onSignIn(bool success)
{
    const auto id = _gameServicesModel->gameServiceId();
    // A sign-in that succeeds but yields no id is treated like a failed one, since the check has
    // nothing to ask about.
    if (!success || !id) {
        Debug::logError(fmt::format("{} Couldn't check for linked account conflicts. User couldn't be "
                                    "authenticated or platform is unsupported.",
                                    TASK_NAME),
                        Debug::CHANNEL_GAMESERVICES);
        dispatch(GameServicesAuthEvent(GameServicesAuthEvent::AUTH_UNSUPPORTED));
        finish();
        return;
    }
    const auto check = make<GameAccountConflictCheckCommand>(*id);
    check->onSuccess = {*this, &CheckForLinkedGameAccountConflictAsyncTask::onCheck};
    RequestManager::instance().sendRequest(check);
}

// Three outcomes: no linked account leads straight to the reload, this very account is reported as
// linked already, and a different one has its player fetched so that the popup can name it.
void CheckForLinkedGameAccountConflictAsyncTask::onCheck(const proto::BaseResp& reply)
{
    const auto& linked = reply.respLinkedAccountConflictCheck->clide;
    if (!linked) {
        reload();
        return;
    }
    if (linked == AccountManager::instance().clide()) {
        dispatch(GameServicesAuthEvent(GameServicesAuthEvent::ALREADY_AUTH));
        finish();
        return;
    }
    log("We have a conflicting clide! " + *linked);
    const auto fetch = make<GetPlayerCommand>(*linked);
    fetch->onSuccess = {*this, &CheckForLinkedGameAccountConflictAsyncTask::onConflictingPlayer};
    RequestManager::instance().sendRequest(fetch);
}

void CheckForLinkedGameAccountConflictAsyncTask::onConflictingPlayer(const proto::BaseResp& reply)
{
    const auto& profile = reply.respGetPlayer->playerState->profile;
    // A missing profile and a missing name both become an empty string, so the popup still opens,
    // with a blank name under that choice.
    const std::string name = profile ? profile->name.value_or("") : "";
    log(fmt::format("{} Conflicting player profile name is: {}", TASK_NAME, name));

    _popUp = make<LinkedAccountConflictPopUp>(name);
    _popUp->addEventListener(LinkedAccountConflictPopUp::LOCAL_ACCOUNT_CHOSEN, *this,
                             &CheckForLinkedGameAccountConflictAsyncTask::keepLocalAccount);
    _popUp->addEventListener(LinkedAccountConflictPopUp::ACCOUNT_LINK_REQUESTED, *this,
                             &CheckForLinkedGameAccountConflictAsyncTask::reload);
    PopUpManager::instance().addPopUp(_popUp);
}

void CheckForLinkedGameAccountConflictAsyncTask::keepLocalAccount()
{
    // Keeping this account ends the game-services session too, and the account stays unlinked. No
    // event is sent.
    _gameServicesModel->signOut();
    finish();
}

void CheckForLinkedGameAccountConflictAsyncTask::reload()
{
    // Once the reload is chosen, the other choice must not sign out underneath it. Coming straight
    // from onCheck(), there is no popup yet.
    if (_popUp)
        _popUp->removeEventListener(LinkedAccountConflictPopUp::LOCAL_ACCOUNT_CHOSEN, *this);
    // The login of the reload carries the game-services id, which links this account or brings the other one.
    const auto chain = SessionSteps::instance().reload();
    // The chain is run directly here, so its injected members have to be filled before execute().
    _injector->injectInto(*chain);
    // Neither this task nor the chain outlives the chain's end; the model does.
    chain->complete.addOnce(*_gameServicesModel,
                            [](AsyncTask&) { EventTracker::logEvent(Constants::EVENT_GAME_CENTER_LOGGED_IN); });
    chain->execute();
    // The attempt ends as soon as the chain has been started, without waiting for the reload to
    // complete.
    finish();
}

void CheckForLinkedGameAccountConflictAsyncTask::finish()
{
    // The popup closes itself after its event has been handled, so here it only loses its
    // listeners and this task's hold on it.
    if (_popUp) {
        _popUp->removeEventListener(LinkedAccountConflictPopUp::LOCAL_ACCOUNT_CHOSEN, *this);
        _popUp->removeEventListener(LinkedAccountConflictPopUp::ACCOUNT_LINK_REQUESTED, *this);
        _popUp.reset();
    }
    dispatchCompleteSignal();
}

} // namespace tarrowind
