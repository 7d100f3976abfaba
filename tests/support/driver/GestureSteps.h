#pragma once

#include "support/driver/Driver.h"

namespace tarrowind {

class Character;

/// Waits for the drawing to open, and gives its figure as a path for `Driver::trace`.
std::vector<Point> gestureToDraw(Driver& game);

/// Taps the fighter on the field, as when picking a target.
void tapFighter(Driver& game, const Character& fighter);

} // namespace tarrowind
