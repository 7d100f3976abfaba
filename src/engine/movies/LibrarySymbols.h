#pragma once

#include "engine/movies/LibraryArchive.h"

namespace tarrowind {

/// The timelines and pictures that a library shares with its movies.
class LibrarySymbols {
public:
    explicit LibrarySymbols(LibraryArchive archive);

    double frameRate() const { return _frameRate; }

    /// Null for an unknown name.
    const MovieSymbol* findMovie(std::string_view name) const;
    std::shared_ptr<Texture> findPicture(std::string_view name) const;

private:
    double _frameRate;
    std::vector<MovieSymbol> _movies;
    std::vector<std::shared_ptr<TextureAtlas>> _atlases;
    LibraryMemory::Charge _charge;
};

} // namespace tarrowind
