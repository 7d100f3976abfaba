#pragma once

#include "game/tasks/AsyncTask.h"
#include "proto/Forward.h"

namespace tarrowind {

class DeltaDNAAnalyticsService;
class FirstStartEnterNamePopup;
class GameServicesModel;

/// Signs the device in. One without an installation key first has the player choose an account.
class GameLoginAsyncTask final : public AsyncTask {
public:
    /// The name chosen at a first start, until a sync that carries it has succeeded.
    static std::optional<std::string>& playerName();
    /// The name is kept on the device too, so that a start after a refused sync still sends it.
    static void choosePlayerName(const std::optional<std::string>& name);
    static void forgetPlayerName();

    void execute() override;

private:
    void signIn();
    void askForAccount();
    void onGameServicesAnswer(bool loggedIn);
    void logIn(const std::optional<std::string>& gameServiceId);
    void onReply(const proto::BaseResp& reply);
    void storeKey();
    void onKeyTransferred();

    Inject<GameServicesModel> _gameServicesModel{*this};
    Inject<DeltaDNAAnalyticsService> _analytics{*this};
    std::weak_ptr<FirstStartEnterNamePopup> _popup;
    /// Ends with the first choice, so that a late sign-in cannot send a second login.
    Scope _choosing{*this};
};

} // namespace tarrowind
