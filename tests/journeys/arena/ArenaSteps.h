#pragma once

#include "support/driver/Driver.h"

#include <functional>
#include <string>

/// The ways into the arena and its fights that several journeys take.
namespace tarrowind {

/// Stores a match for the arena on the client, as an earlier visit would have.
void storeAMatch(Driver& game);

/// From the map to the arena's list of layers.
void openPvPLayers(Driver& game);

/// From the first fight of a climb until the top layer falls, passing by the chance to hold each layer. The first
/// time that chance is offered, `atFirstChoice` runs while it shows.
void climbToTheTop(Driver& game, const std::function<void()>& atFirstChoice = {});

/// From the map, through the location's entry screen, to its quick combat popup.
void openQuickCombat(Driver& game, const std::string& locationId);

} // namespace tarrowind
