#include "game/features/draws/CallToArmsMediator.h"

#include "game/events/MenuEvents.h"

namespace tarrowind {

void CallToArmsMediator::initialize()
{
    relay(GameMenuEvent::REFRESH);
}

} // namespace tarrowind
