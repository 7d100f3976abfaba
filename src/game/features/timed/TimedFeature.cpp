/*
 * Connects the timed location screen and the event board to the registry, giving each a mediator
 * and a factory under its menu id.
 */
#include "game/features/timed/TimedFeature.h"

#include "engine/context/MediatorMap.h"
#include "game/features/timed/TimeLocationMenuScreenMediator.h"
#include "game/features/timed/TimedLocationMenuScreen.h"
#include "game/features/timed/eventboard/EventBoardMenuScreen.h"
#include "game/features/timed/eventboard/EventBoardMenuScreenMediator.h"
#include "game/shell/FeatureRegistry.h"
#include "game/shell/MenuScreens.h"

namespace tarrowind {

void registerTimedFeature(FeatureRegistry& registry)
{
    registry.mediators.map<TimedLocationMenuScreen, TimeLocationMenuScreenMediator>();
    registry.mediators.map<EventBoardMenuScreen, EventBoardMenuScreenMediator>();

    // The id may be missing; the screen can then fall back on its saved state. The event board
    // below takes nothing from the menu data.
    registry.menuScreens.rows[MenuId::BATTLE_TIMED_LOCATION] = [](const MenuData& data) {
        return make<TimedLocationMenuScreen>(data.locationId);
    };
    registry.menuScreens.rows[MenuId::EVENT_BOARD] = [](const MenuData&) { return make<EventBoardMenuScreen>(); };
}

} // namespace tarrowind
