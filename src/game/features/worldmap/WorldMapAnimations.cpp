/*
 * Fills a map-sized layer with a movie for each library symbol outside the timed locations' set.
 * The layer's own frame event advances the movies. When the map scrolls, onMapMove() shifts the
 * layer against the camera and starts or stops the movies that come into view or leave it.
 */
#include "game/features/worldmap/WorldMapAnimations.h"

#include "engine/movies/Movie.h"
#include "engine/movies/MovieLibrary.h"
#include "game/core/Debug.h"
#include "game/features/worldmap/WorldMap.h"
#include "game/ui/assets/AssetPacks.h"

namespace tarrowind {

WorldMapAnimations::WorldMapAnimations() : SpriteBase(false, WorldMap::MAP_SIZE, WorldMap::MAP_SIZE)
{
    const auto library = WorldMapAssets::manager().getAnimationLibrary(WORLD_MAP_ANIMS);
    if (!library) {
        Debug::logError("Missing animation library " + std::string(WORLD_MAP_ANIMS));
        // The list of movies stays empty then, so onMapMove() only shifts an empty layer.
        return;
    }

    for (const auto& symbol : library->movieSymbols()) {
        if (symbol.starts_with(TIMED_LOCATION_PREFIX))
            continue;
        _movies.push_back(addChild(library->createMovie(symbol)));
        _movies.back()->setPosition(0, WorldMap::MAP_SIZE);
    }
    enterFrame().add(*this, [this](double seconds) {
        for (const auto& movie : _movies)
            movie->advanceTime(seconds);
    });
}

std::shared_ptr<Movie> WorldMapAnimations::createMovie(std::string_view symbol)
{
    const auto library = WorldMapAssets::manager().getAnimationLibrary(WORLD_MAP_ANIMS);
    return library ? library->createMovie(symbol) : nullptr;
}

void WorldMapAnimations::onMapMove(Point position, const Rect& cameraBounds)
{
    setPosition(position * -1);
    for (const auto& movie : _movies) {
        const bool isInView = movie->bounds().intersects(cameraBounds);
        // Visibility also records the last state, so play() and stop() are called on a change
        // only, not at every step of a drag.
        if (isInView == movie->visible())
            continue;
        movie->setVisible(isInView);
        if (isInView)
            movie->play();
        else
            movie->stop();
    }
}

} // namespace tarrowind
