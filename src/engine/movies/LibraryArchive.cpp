/*
 * Turns the bytes of an animation library's zip into checked movies and the atlases of one scale.
 * The description is read first, as it names the atlases; then a scale is chosen, the files of its
 * atlases are loaded, and last the movies' symbols are looked up. Whatever fails a check throws,
 * so a caller gets a whole archive or none.
 */
#include "engine/movies/LibraryArchive.h"

#include "base/ZipArchive.h"
#include "engine/movies/LibraryDescription.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace tarrowind {
namespace {

void requireOfLibrary(bool condition, const std::string& complaint)
{
    if (!condition)
        throw std::runtime_error(complaint);
}

Bytes readLibraryEntry(const ZipArchive& zip, const std::string& name,
                       std::uint64_t bound = ZipArchive::MAX_SIZE_IN_MEMORY)
{
    const auto* const entry = zip.find(name);
    requireOfLibrary(entry, name + " is missing");
    // The stated size is compared before the entry is read, so one that is too large is refused
    // without being unpacked.
    requireOfLibrary(entry->size <= bound, name + " is larger than " + std::to_string(bound) + " bytes");
    return zip.read(*entry);
}

double chooseAtlasScale(const std::vector<LibraryDescription::Atlas>& atlases, double wanted)
{
    std::optional<double> nearest;
    for (const auto& atlas : atlases) {
        requireOfLibrary(atlas.scale > 0, "An atlas's scale must be positive");
        // The first atlas holds until a later one is strictly nearer: of the scales 1 and 2, a
        // wish of 1.5 gets 1 and a wish of 1.8 gets 2. A wish of zero or less keeps the first.
        if (!nearest || (wanted > 0 && std::abs(atlas.scale - wanted) < std::abs(*nearest - wanted)))
            nearest = atlas.scale;
    }
    return nearest.value_or(1);
}

/// Makes sure that every symbol exists and that no movie nests without end.
class SymbolCheck {
public:
    explicit SymbolCheck(const LibraryArchive& archive) : _archive(archive)
    {
        for (const auto& movie : archive.movies)
            requireOfLibrary(_movies.emplace(movie.name, &movie).second, "Two movies are named " + movie.name);
    }

    /// How many objects the symbol can show at once.
    int sizeOf(const std::string& symbol, int depth = 0)
    {
        if (const auto known = _sizes.find(symbol); known != _sizes.end())
            return known->second;
        const auto movie = _movies.find(symbol);
        // The right side is worked out before the entry is made. So a movie that contains itself
        // does not find a size of its own halfway, but goes on until the depth limit stops it.
        return _sizes[symbol] = movie == _movies.end() ? sizeOfPicture(symbol) : sizeOfMovie(*movie->second, depth);
    }

private:
    static constexpr int MAX_DEPTH = 32;
    static constexpr int MAX_SIZE = 4096;

    int sizeOfPicture(const std::string& symbol) const
    {
        const auto holdsIt = [&](const AtlasFiles& atlas) { return atlas.regions.contains(symbol); };
        requireOfLibrary(symbol.empty() || std::ranges::any_of(_archive.atlases, holdsIt), "Unknown symbol " + symbol);
        return 1;
    }

    int sizeOfMovie(const MovieSymbol& movie, int depth)
    {
        requireOfLibrary(depth < MAX_DEPTH, movie.name + " contains itself or is nested too deeply");
        int size = 1;
        // A layer shows one keyframe at a time, so it counts for its largest symbol, and the
        // layers add up: largest symbols of 1 and 3 make 5 with the movie itself.
        for (const auto& layer : movie.layers) {
            int largest = 0;
            for (const auto& keyframe : layer)
                largest = std::max(largest, sizeOf(keyframe.symbol, depth + 1));
            size += largest;
            requireOfLibrary(size <= MAX_SIZE, movie.name + " has too many parts");
        }
        return size;
    }

    const LibraryArchive& _archive;
    std::map<std::string, const MovieSymbol*> _movies;
    std::map<std::string, int> _sizes;
};

} // namespace

LibraryArchive LibraryArchive::read(Bytes bytes, double textureScale, ImageFile::Decoding decoding,
                                    std::shared_ptr<LibraryMemory::Load> libraries,
                                    std::shared_ptr<AtlasMemory::Load> atlases)
{
    const auto zip = ZipArchive::fromBytes(std::move(bytes));
    LibraryMemory::Charge charge(std::move(libraries));
    auto description =
        LibraryDescription::read(asText(readLibraryEntry(zip, "library.json", LibraryDescription::MAX_BYTES)), charge);

    LibraryArchive archive{.frameRate = description.frameRate, .charge = std::move(charge)};
    archive.atlasScale = chooseAtlasScale(description.atlases, textureScale);
    for (const auto& atlas : description.atlases) {
        if (atlas.scale != archive.atlasScale)
            continue;
        requireOfLibrary(atlas.name.has_value(), "An atlas has no name");
        archive.atlases.emplace_back(
            ImageFile(readLibraryEntry(zip, *atlas.name + ".png"), decoding),
            asText(readLibraryEntry(zip, *atlas.name + ".xml", AtlasFiles::MAX_DESCRIPTION_BYTES)), atlases);
    }

    archive.movies = std::move(description.movies);
    // Made once the movies are in place, as it keeps pointers to them.
    SymbolCheck check(archive);
    for (const auto& movie : archive.movies)
        check.sizeOf(movie.name);
    return archive;
}

} // namespace tarrowind
