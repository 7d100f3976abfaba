#pragma once

#include "game/ui/SpriteBase.h"

namespace tarrowind {

class WorldMap;

/// The bottom of the game menu: the world map with the player's locations, and a lookout fixed before it.
class WorldMapLayer : public SpriteBase {
public:
    WorldMapLayer();

    /// Off, the map takes no touches and hides its location buttons.
    void mapToggle(bool on);

    void moveWorldMapTo(const std::string& locationId);

    /// Gives a newly unlocked location its button and presents it. With nothing to present, it lets
    /// `SHOW_NEXT_LOCATION_COMPLETE` bubble on the next frame.
    void moveMapToNewLocation(const std::string& locationId);

protected:
    void onAddedToStage() override;

private:
    static constexpr Point LOOKOUT_POSITION{145, 341};

    void addLookout();
    void addLocationButtons();
    void centerOnLastLocation();

    std::shared_ptr<WorldMap> _worldMap;
};

} // namespace tarrowind
