#include "engine/context/Injector.h"
#include "game/application/configuration/Configuration.h"
#include "game/rpc/RequestManager.h"
#include "game/services/DeltaDNAAnalyticsService.h"
#include "game/services/FacebookService.h"
#include "game/services/PlayerRequestSession.h"
#include "game/services/notifications/NotificationManager.h"
#include "game/shell/ReactivateMonitorService.h"

namespace tarrowind {

void Services::configure(Injector& injector)
{
    injector.mapSingleton<FacebookService>(&FacebookService::provide);
    injector.mapSingleton<ReactivateMonitorService>();
    injector.mapSingleton<DeltaDNAAnalyticsService>(&DeltaDNAAnalyticsService::provide);
    injector.mapSingleton<NotificationManager>();

    RequestManager::instance().setSession(std::make_unique<PlayerRequestSession>());

    // Every reply reaches this one through its static instance, so it must exist before the first request.
    injector.getInstance<NotificationManager>();
}

} // namespace tarrowind
