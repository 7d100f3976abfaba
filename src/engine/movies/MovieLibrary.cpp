/*
 * Shares one set of symbols with each movie it makes, so disposing the library only drops its own
 * hold on them.
 */
#include "engine/movies/MovieLibrary.h"

#include "engine/movies/LibrarySymbols.h"
#include "engine/movies/Movie.h"

namespace tarrowind {

MovieLibrary::MovieLibrary(LibraryArchive archive)
{
    // Names are copied first, as the archive is moved away below.
    for (const auto& movie : archive.movies)
        _movieSymbols.push_back(movie.name);
    _symbols = std::make_shared<LibrarySymbols>(std::move(archive));
}

std::shared_ptr<Movie> MovieLibrary::createMovie(std::string_view symbol) const
{
    // After disposal, too, the answer is null.
    const auto* const found = _symbols ? _symbols->findMovie(symbol) : nullptr;
    return found ? make<Movie>(_symbols, *found) : nullptr;
}

void MovieLibrary::onDispose()
{
    _symbols = nullptr;
    _movieSymbols.clear();
    Object::onDispose();
}

} // namespace tarrowind
