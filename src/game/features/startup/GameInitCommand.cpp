#include "game/features/startup/GameInitCommand.h"

#include "engine/text/Fonts.h"
#include "game/features/startup/GameLoginAndLoadCommand.h"
#include "game/features/startup/ParseClientConfigAsyncTask.h"
#include "game/features/startup/art/LoadInstalledPackTasks.h"
#include "game/model/AppRatingModel.h"
#include "game/model/GameServicesModel.h"
#include "game/model/PushNotificationModel.h"
#include "game/model/content/Localization.h"
#include "game/services/AdjustAnalyticsService.h"
#include "game/services/FacebookService.h"
#include "game/shell/ReactivateMonitorService.h"
#include "game/tasks/GenericTasks.h"
#include "game/ui/theme/UITheme.h"

namespace tarrowind {

void GameInitCommand::execute()
{
    addTask(make<ExecuteFunctionTask>(*this, [] {
        // Until the player is known the texts are in the device's language, set in the English fonts by its rules.
        Fonts::setLanguage(Localization::language());
        UITheme::instance().preLoaderInit();
    }));
    addTask(make<ExecuteFunctionTask>(*this, [this] { _reactivateMonitor->start(); }));
    // From here on a step may open a popup, whose art this loads.
    addTask(make<LoadEmbeddedAsyncTask>());
    addTask(make<ParseClientConfigAsyncTask>());

    addTask(make<ExecuteFunctionTask>(*this, [this] { _facebookService->init(); }));
    addTask(make<ExecuteFunctionTask>(*this, [this] { _gameCenterModel->init(); }));
    addTask(make<ExecuteFunctionTask>(*this, [] { AdjustAnalyticsService::init(); }));
    addTask(make<ExecuteFunctionTask>(*this, [this] { _appRatingModel->init(); }));

    addTask(make<GameLoginAndLoadCommand>());
    // The registration is an audit change, which needs a player and the server's time.
    addTask(make<ExecuteFunctionTask>(*this, [this] { _pushNotificationModel->init(); }));
    BatchCommand::execute();
}

} // namespace tarrowind
