#pragma once

#include "game/tasks/AsyncTask.h"
#include "proto/Forward.h"

namespace tarrowind {

class GameServicesModel;
class Injector;
class LinkedAccountConflictPopUp;

/// One attempt to link the account: signs in to the game services, asks the server whom that player is linked
/// to, and then reloads to link this account, says that it is linked already or that there are no game services,
/// or lets the player choose between this account and the other one.
class CheckForLinkedGameAccountConflictAsyncTask final : public AsyncTask {
public:
    void execute() override;
    /// Also when a reload ends the attempt without a word.
    void dispatchCompleteSignal() override;

    /// One attempt at a time: a request while one runs is let go.
    static bool isRunning();

private:
    void onSignIn(bool success);
    void onCheck(const proto::BaseResp& reply);
    void onConflictingPlayer(const proto::BaseResp& reply);
    void keepLocalAccount();
    void reload();
    void finish();

    Inject<Injector> _injector{*this};
    Inject<GameServicesModel> _gameServicesModel{*this};
    std::shared_ptr<LinkedAccountConflictPopUp> _popUp;
};

} // namespace tarrowind
