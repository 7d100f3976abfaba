#pragma once

#include "engine/assets/TextureAtlas.h"
#include "engine/movies/LibraryMemory.h"
#include "engine/movies/MovieSymbol.h"

namespace tarrowind {

/// An animation library's file (see docs/asset-formats.md), read and checked. A worker may make one.
struct LibraryArchive {
    /// Asks for the scale of the archive's first atlas.
    static constexpr double DEFAULT_SCALE = -1;

    /// Takes the atlases whose scale is nearest to `textureScale`. Throws, with the reason, for a broken archive. The
    /// movies count against what the libraries of `libraries`' load may take, the atlases against `atlases`'.
    static LibraryArchive read(Bytes bytes, double textureScale, ImageFile::Decoding decoding,
                               std::shared_ptr<LibraryMemory::Load> libraries = nullptr,
                               std::shared_ptr<AtlasMemory::Load> atlases = nullptr);

    double frameRate = 0;
    double atlasScale = 1;
    std::vector<AtlasFiles> atlases;
    std::vector<MovieSymbol> movies;
    /// What the movies take of the budget of all libraries, as long as they are kept.
    LibraryMemory::Charge charge;
};

} // namespace tarrowind
