#pragma once

namespace tarrowind {

class GamePlayer;

/// What it takes to fill a player's stamina now.
struct RefillOffer {
    int energy = 0;
    int gems = 0;
};

/// Whether the stamina, or a package of unlimited stamina, covers the price.
bool canPayStamina(const GamePlayer& player, int price);
bool hasUnlimitedStamina(const GamePlayer& player);

/// The points up to the cap of the player's level, never fewer than none.
int missingStamina(const GamePlayer& player);
/// Those points, but no more than the store holds.
RefillOffer refillOfferFor(const GamePlayer& player);

} // namespace tarrowind
