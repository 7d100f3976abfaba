#pragma once

#include "engine/movies/MovieSymbol.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarrowind {

/// What an animation library's `library.json` says (see docs/asset-formats.md), each movie checked on its own.
/// Whether its symbols exist is for the whole library to say.
struct LibraryDescription {
    struct Atlas {
        /// Needed only where the atlas is used.
        std::optional<std::string> name;
        double scale = 1;
    };

    /// Throws, with the reason, for text that is no such description.
    static LibraryDescription read(std::string_view json);

    double frameRate = 0;
    std::vector<Atlas> atlases;
    std::vector<MovieSymbol> movies;
};

} // namespace tarrowind
