#pragma once

#include "game/shell/MenuMap.h"

namespace tarrowind {

class CustomImageLoader;
class Movie;
class WorldMap;

/// The bottom of the game menu: the world map with the player's locations, and rain on a rock fixed in the corner
/// before it.
class WorldMapLayer final : public MenuMap {
public:
    /// The foreground's movie and image, which are also their names.
    static constexpr std::string_view RAIN = "rainOnHill";
    static constexpr std::string_view ROCK = "rain-worldmap";

    WorldMapLayer();

    void mapToggle(bool on) override;
    void moveWorldMapTo(const std::string& locationId) override;
    void moveMapToNewLocation(const std::string& locationId) override;

protected:
    void onAddedToStage() override;

private:
    static constexpr Point RAIN_POSITION{145, 341};

    void addForeground();
    void addLocationButtons();
    void centerOnLastLocation();

    std::shared_ptr<WorldMap> _worldMap;
    std::shared_ptr<Movie> _rain;
    std::shared_ptr<CustomImageLoader> _rock;
};

} // namespace tarrowind
