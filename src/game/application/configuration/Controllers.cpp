#include "game/application/configuration/Configuration.h"

#include "engine/context/EventCommandMap.h"

namespace tarrowind {

void Controllers::configure([[maybe_unused]] EventCommandMap& commandMap)
{
    // Start-up.

    // Scenes and menu.

    // Battle.

    // Gestures and tarot.

    // Battle scene.

    // Battle entry and exit.

    // Team and heroes.

    // World map.
}

} // namespace tarrowind
