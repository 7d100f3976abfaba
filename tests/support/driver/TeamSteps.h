#pragma once

#include "support/driver/Driver.h"

namespace tarrowind {

/// Taps the tile of that card, which must be in view in a card list.
void tapCardTile(Driver& game, int cardId);

/// Goes from the map through the hero's information to its enchant screen, and waits for the hero to show.
void openEnchant(Driver& game, int cardId);

} // namespace tarrowind
