#pragma once

#include "support/driver/Driver.h"

namespace tarrowind {

/// Taps the tile of that card, which must be in view in a card list.
void tapCardTile(Driver& game, int cardId);

} // namespace tarrowind
