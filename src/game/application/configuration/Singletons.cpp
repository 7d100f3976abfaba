/*
 * Registers the art model and the location events model with the injector as singletons, by type
 * alone.
 */
#include "engine/context/Injector.h"
#include "game/application/configuration/Configuration.h"
#include "game/model/AdjustLocationEventsModel.h"
#include "game/model/ArtModel.h"

namespace tarrowind {

void Singletons::configure(Injector& injector)
{
    injector.mapSingleton<ArtModel>();
    injector.mapSingleton<AdjustLocationEventsModel>();
}

} // namespace tarrowind
