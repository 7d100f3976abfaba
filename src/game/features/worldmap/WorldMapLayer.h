#pragma once

#include "game/shell/MenuMap.h"

namespace tarrowind {

class WorldMap;

/// The bottom of the game menu: the world map with the player's locations, and a lookout fixed before it.
class WorldMapLayer final : public MenuMap {
public:
    WorldMapLayer();

    void mapToggle(bool on) override;
    void moveWorldMapTo(const std::string& locationId) override;
    void moveMapToNewLocation(const std::string& locationId) override;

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
