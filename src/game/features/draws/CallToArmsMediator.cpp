/*
 * Relays the view's DRAW events outwards and passes each DRAWN event from the context to
 * onDrawn().
 */
#include "game/features/draws/CallToArmsMediator.h"

#include "game/features/draws/DrawEvents.h"

namespace tarrowind {

void CallToArmsMediator::initialize()
{
    relay(CallToArmsDrawEvent::DRAW);
    addContextListener(CallToArmsDrawEvent::DRAWN, [this](const CallToArmsDrawEvent& drawn) { view().onDrawn(drawn); });
}

} // namespace tarrowind
