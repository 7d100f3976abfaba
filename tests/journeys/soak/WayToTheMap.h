#pragma once

#include "support/driver/Driver.h"

namespace tarrowind {

/// Taps the first of these that a finger can reach now. False when there is none.
bool tapFirstOf(Driver& game, std::span<const std::string_view> names);

/// The map is shown, nothing covers it, and it takes touches.
bool isOnTheMap(Driver& game);

/// Gets to the map from anywhere with taps alone: it gives a name, closes what is open and sits out a battle.
/// Throws at a dead end.
void findTheMap(Driver& game);

} // namespace tarrowind
