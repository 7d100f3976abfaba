/*
 * Registers the game's models, the dialogue service and the clock manager with the injector as
 * singletons, by type alone and with no factory function.
 */
#include "engine/context/Injector.h"
#include "game/application/configuration/Configuration.h"
#include "game/clocks/ClockManager.h"
#include "game/dialogue/DialogueService.h"
#include "game/model/AppRatingModel.h"
#include "game/model/GameServicesModel.h"
#include "game/model/PushNotificationModel.h"
#include "game/model/QuickCombatModel.h"
#include "game/model/timed/TimedLocationModel.h"

namespace tarrowind {

void Models::configure(Injector& injector)
{
    injector.mapSingleton<PushNotificationModel>();
    injector.mapSingleton<GameServicesModel>();
    injector.mapSingleton<DialogueService>();
    injector.mapSingleton<TimedLocationModel>();
    // With one ClockManager for all its users, removeAndStopAll ends the clocks of every one of
    // them.
    injector.mapSingleton<ClockManager>();
    injector.mapSingleton<AppRatingModel>();
    injector.mapSingleton<QuickCombatModel>();
}

} // namespace tarrowind
