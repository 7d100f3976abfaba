#include "game/application/configuration/Configuration.h"

#include "engine/context/MediatorMap.h"

namespace tarrowind {

void Mediators::configure([[maybe_unused]] MediatorMap& mediatorMap)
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
