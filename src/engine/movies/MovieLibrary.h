#pragma once

#include "base/Object.h"

#include <string>
#include <string_view>
#include <vector>

namespace tarrowind {

struct LibraryArchive;
class LibrarySymbols;
class Movie;

/// Makes the movies of one animation library. Once it is disposed, its textures go with the last of them.
class MovieLibrary final : public Object {
public:
    explicit MovieLibrary(LibraryArchive archive);

    /// In the library's order.
    const std::vector<std::string>& movieSymbols() const { return _movieSymbols; }

    /// Null when the library has no such movie.
    std::shared_ptr<Movie> createMovie(std::string_view symbol) const;

private:
    void onDispose() override;

    std::shared_ptr<const LibrarySymbols> _symbols;
    std::vector<std::string> _movieSymbols;
};

} // namespace tarrowind
