#pragma once

#include "game/tasks/BatchCommand.h"

namespace tarrowind {

class AppRatingModel;
class FacebookService;
class GameServicesModel;
class PushNotificationModel;
class ReactivateMonitorService;

/// Takes the game from its configured context to its first scene, once. A reload repeats only the
/// `GameLoginAndLoadCommand` within it.
class GameInitCommand final : public BatchCommand {
public:
    GameInitCommand() : BatchCommand(SEQUENCE, "GameInitCommand") {}

    void execute() override;

private:
    Inject<GameServicesModel> _gameCenterModel{*this};
    Inject<PushNotificationModel> _pushNotificationModel{*this};
    Inject<FacebookService> _facebookService{*this};
    Inject<ReactivateMonitorService> _reactivateMonitor{*this};
    Inject<AppRatingModel> _appRatingModel{*this};
};

} // namespace tarrowind
