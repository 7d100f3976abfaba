#include "engine/movies/LibraryArchive.h"

#include "base/Numbers.h"
#include "base/ZipArchive.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tarrowind {
namespace {

using Json = nlohmann::json;

void requireOfLibrary(bool condition, const std::string& complaint)
{
    if (!condition)
        throw std::runtime_error(complaint);
}

Bytes readLibraryEntry(const ZipArchive& zip, const std::string& name)
{
    const auto* const entry = zip.find(name);
    requireOfLibrary(entry, name + " is missing");
    return zip.read(*entry);
}

/// A list that may be left out.
const Json::array_t& listIn(const Json& object, const char* member)
{
    static const Json::array_t NONE;
    return object.contains(member) ? object.at(member).get_ref<const Json::array_t&>() : NONE;
}

template <class T>
T readChoice(const Json& object, const char* member, const std::map<std::string, T>& choices, T defaultValue)
{
    if (!object.contains(member))
        return defaultValue;
    const auto found = choices.find(object.at(member).get<std::string>());
    if (found == choices.end())
        throw std::runtime_error(std::string("Unknown ") + member + " " + object.at(member).dump());
    return found->second;
}

int readFrame(const Json& object, const MovieSymbol& movie)
{
    const int frame = toInt(object.at("frame").get<double>());
    if (frame < 0 || frame >= movie.numFrames)
        throw std::runtime_error(movie.name + " has no frame " + std::to_string(frame));
    return frame;
}

Keyframe readKeyframe(const Json& json, const MovieSymbol& movie)
{
    static const std::map<std::string, BlendMode> BLEND_MODES{
        {"normal", BlendMode::Normal},
        {"add", BlendMode::Add},
        {"multiply", BlendMode::Multiply},
        {"screen", BlendMode::Screen},
    };
    static const std::map<std::string, std::optional<Easing>> EASINGS{
        {"hold", std::nullopt},       {"linear", Easing::Linear},       {"easeIn", Easing::EaseIn},
        {"easeOut", Easing::EaseOut}, {"easeInOut", Easing::EaseInOut}, {"easeInOutBack", Easing::EaseInOutBack},
    };
    const Pose pose{
        .position = {json.value("x", 0.0), json.value("y", 0.0)},
        .pivot = {json.value("pivotX", 0.0), json.value("pivotY", 0.0)},
        .scale = {json.value("scaleX", 1.0), json.value("scaleY", 1.0)},
        .rotation = json.value("rotation", 0.0) * std::numbers::pi / 180,
        .alpha = json.value("alpha", 1.0),
    };
    return {
        .frame = readFrame(json, movie),
        .symbol = json.value("symbol", ""),
        .pose = pose,
        .blendMode = readChoice(json, "blend", BLEND_MODES, BlendMode::Auto),
        .easing = readChoice(json, "ease", EASINGS, std::optional(Easing::Linear)),
    };
}

MovieSymbol readMovie(const Json& json)
{
    MovieSymbol movie{.name = json.at("name").get<std::string>(), .numFrames = toInt(json.at("frames").get<double>())};
    requireOfLibrary(movie.numFrames > 0, movie.name + " has no frames");

    for (const auto& label : listIn(json, "labels"))
        movie.labels.push_back({readFrame(label, movie), label.at("name").get<std::string>()});
    std::ranges::stable_sort(movie.labels, {}, &FrameLabel::frame);

    for (const auto& layer : listIn(json, "layers")) {
        auto& keyframes = movie.layers.emplace_back();
        for (const auto& keyframe : listIn(layer, "keyframes"))
            keyframes.push_back(readKeyframe(keyframe, movie));
        requireOfLibrary(std::ranges::is_sorted(keyframes, {}, &Keyframe::frame),
                         "The keyframes of " + movie.name + " are out of order");
    }
    return movie;
}

double chooseAtlasScale(const Json::array_t& atlases, double wanted)
{
    std::optional<double> nearest;
    for (const auto& atlas : atlases) {
        const double scale = atlas.value("scale", 1.0);
        requireOfLibrary(scale > 0, "An atlas's scale must be positive");
        if (!nearest || (wanted > 0 && std::abs(scale - wanted) < std::abs(*nearest - wanted)))
            nearest = scale;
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

LibraryArchive LibraryArchive::read(Bytes bytes, double textureScale, ImageFile::Decoding decoding)
{
    const auto zip = ZipArchive::fromBytes(std::move(bytes));
    const auto json = Json::parse(readLibraryEntry(zip, "library.json"));

    LibraryArchive archive{.frameRate = json.at("frameRate").get<double>()};
    requireOfLibrary(archive.frameRate > 0, "The frame rate must be positive");

    archive.atlasScale = chooseAtlasScale(listIn(json, "atlases"), textureScale);
    for (const auto& atlas : listIn(json, "atlases")) {
        if (atlas.value("scale", 1.0) != archive.atlasScale)
            continue;
        const auto name = atlas.at("name").get<std::string>();
        archive.atlases.emplace_back(ImageFile(readLibraryEntry(zip, name + ".png"), decoding),
                                     asText(readLibraryEntry(zip, name + ".xml")));
    }

    for (const auto& movie : listIn(json, "movies"))
        archive.movies.push_back(readMovie(movie));
    SymbolCheck check(archive);
    for (const auto& movie : archive.movies)
        check.sizeOf(movie.name);
    return archive;
}

} // namespace tarrowind
