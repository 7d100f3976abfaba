#pragma once

#include "engine/display/Container.h"
#include "game/features/battle/Characters.h"

namespace tarrowind {

class TileMap;
struct InitBattleEvent;

/// The four layers of the battle scene that scroll together. The scene stacks them between its controls.
class Battlefield final : public Object {
public:
    Battlefield();

    const std::shared_ptr<TileMap> background;
    /// Holds the fighters' graphics, in the world's coordinates.
    const std::shared_ptr<Container> fighterLayer = make<Container>();
    const std::shared_ptr<Container> particleLayer = make<Container>();
    const std::shared_ptr<TileMap> foreground;

    /// Lays the tiles, and takes in the effects and the player's fighters.
    void setup(const InitBattleEvent& event);
    void placeFighters(const Characters& fighters);
    void scrollTo(double x);

private:
    static void layTiles(TileMap& map, const std::string& texturePrefix, double width);

    void beginShake();
    void endShake();

    /// How far the foreground moves for each point of the background.
    double _parallaxMultiplier = 0;
    double _scrollX = 0;
};

} // namespace tarrowind
