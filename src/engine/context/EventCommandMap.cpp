/*
 * Fills a fresh command's fields, the triggering event included, then executes it.
 */
#include "engine/context/EventCommandMap.h"

#include "engine/context/Injector.h"

namespace tarrowind {

void EventCommandMap::run(Command& command, const Event& trigger)
{
    _injector->injectInto(command, &trigger);
    command.execute();
}

} // namespace tarrowind
