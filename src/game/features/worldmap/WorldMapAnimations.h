#pragma once

#include "game/ui/SpriteBase.h"

namespace tarrowind {

class Movie;

/// The map's scenery movies. Only those that the camera sees play.
class WorldMapAnimations : public SpriteBase {
public:
    static constexpr char WORLD_MAP_ANIMS[] = "worldmap_anims";

    WorldMapAnimations();

    /// Null when the library or the movie is missing.
    static std::shared_ptr<Movie> createMovie(std::string_view symbol);

    void onMapMove(Point position, const Rect& cameraBounds);

private:
    /// These movies belong to the timed locations' buttons.
    static constexpr std::string_view TIMED_LOCATION_PREFIX = "specialLocation";

    std::vector<std::shared_ptr<Movie>> _movies;
};

} // namespace tarrowind
