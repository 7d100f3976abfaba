/*
 * Takes over a loaded archive and looks up its contents by name; where several atlases have a
 * picture, the first one wins.
 */
#include "engine/movies/LibrarySymbols.h"

#include <algorithm>

namespace tarrowind {

LibrarySymbols::LibrarySymbols(LibraryArchive archive)
    : _frameRate(archive.frameRate), _movies(std::move(archive.movies)), _charge(std::move(archive.charge))
{
    for (auto& atlas : archive.atlases)
        _atlases.push_back(make<TextureAtlas>(std::move(atlas), archive.atlasScale));
}

const MovieSymbol* LibrarySymbols::findMovie(std::string_view name) const
{
    // The pointer leads into `_movies`, which stays unchanged after construction, so it holds
    // while this object lives.
    const auto found = std::ranges::find(_movies, name, &MovieSymbol::name);
    return found == _movies.end() ? nullptr : &*found;
}

std::shared_ptr<Texture> LibrarySymbols::findPicture(std::string_view name) const
{
    for (const auto& atlas : _atlases) {
        if (auto texture = atlas->getTexture(name))
            return texture;
    }
    return nullptr;
}

} // namespace tarrowind
