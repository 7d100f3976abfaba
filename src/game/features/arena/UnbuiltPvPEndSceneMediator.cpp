/*
 * Leaves the end scene without any input: 3500 milliseconds after initialization, a single timeout
 * sends the event that leads to the world map.
 */
#include "game/features/arena/UnbuiltPvPEndSceneMediator.h"

#include "game/events/BattleResultEvents.h"
#include "platform/Timers.h"

namespace tarrowind {

void UnbuiltPvPEndSceneMediator::initialize()
{
    constexpr double READING_MILLISECONDS = 3500;
    setTimeout(*this, READING_MILLISECONDS,
               [this] { dispatch(BattlePvPEndSceneEvent(BattlePvPEndSceneEvent::GO_TO_WORLD_MAP)); });
}

} // namespace tarrowind
