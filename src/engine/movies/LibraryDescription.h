#pragma once

#include "engine/movies/LibraryMemory.h"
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

    /// The bytes of a description, weighed before it is inflated: sixteen times the sample art's largest (253 KB).
    static constexpr std::uint64_t MAX_BYTES = 4 << 20;

    /// Throws, with the reason, for text that is no such description, and for one whose movies would take what all
    /// libraries keep past its budget, as `charge` grows with each part that is built.
    static LibraryDescription read(std::string_view json, LibraryMemory::Charge& charge);

    double frameRate = 0;
    std::vector<Atlas> atlases;
    std::vector<MovieSymbol> movies;
};

} // namespace tarrowind
