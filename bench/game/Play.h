#pragma once

/// What several measurements play.
namespace tarrowind {

class Driver;

/// The last place on the map: three layers, the third with a boss.
inline constexpr const char* BOSS_LOCATION = "winterThrone";

/// With everything unlocked, or as another of the server's presets, and with images and sounds decoded as a player's
/// game does it.
void startAsShipped(Driver& game, const char* preset = "all");

/// Drags and flings the map along its four edges and across it. Throws if the map did not follow.
void dragAroundTheMap(Driver& game);

} // namespace tarrowind
