/*
 * Plans the job that paints a map and cuts it into tiles. Each line under the statement is read
 * twice: `readMapLine` adds it to the `Landscape` that is painted, and `fingerprintOfMapLine`
 * turns it into text for the job's input. The two must stay in step, since an option known only to
 * the first could change without the cache noticing. `run` then paints the landscape, packs its
 * tiles into atlases and adds a smaller preview.
 */
#include "asset-builder/map/MapPainter.h"
#include "asset-builder/pictures/Atlas.h"
#include "asset-builder/recipes/Recipes.h"

namespace tarrowind::assetbuilder {
namespace {

Landscape::Point readPoint(const std::string& text)
{
    const auto numbers = split(text, ',');
    if (numbers.size() != 2)
        throw std::runtime_error("'" + text + "' is not a point");
    return {toNumber(numbers[0]), toNumber(numbers[1])};
}

/// `RADIUS X,Y X,Y...` from the word `first` on: a disc, or a line through the points.
std::vector<Landscape::Stretch> readStretches(const Statement& line, size_t first)
{
    const double radius = toNumber(line.value(first));
    const auto start = readPoint(line.value(first + 1));
    std::vector<Landscape::Stretch> stretches;
    const auto values = line.values();
    // Each point is joined to the one before it: `5 0,0 10,0 10,8` gives a stretch from 0,0 to
    // 10,0 and one from 10,0 to 10,8, both with radius 5.
    for (size_t i = first + 2; i < values.size(); ++i)
        stretches.push_back({readPoint(values[i - 1]), readPoint(values[i]), radius});
    // A single point makes a stretch that ends where it starts, which is the disc.
    if (stretches.empty())
        stretches.push_back({start, start, radius});
    return stretches;
}

void readMapLine(const Statement& line, const Templates& templates, Landscape& landscape)
{
    const auto& keyword = line.keyword();
    const auto color = [&](const char* key) {
        return Color::parse(line.scope->constantOr(line.option(key).value_or("")));
    };
    if (keyword == "texture") {
        landscape.pictures.push_back(readPicture(line.value(1), line, 2, templates));
    } else if (keyword == "region") {
        // The region's name is word 1, so its stretches start one word later than those of water,
        // roads and clearings. Each stretch becomes an entry of its own with the same name and
        // colours.
        for (const auto& stretch : readStretches(line, 2))
            landscape.regions.push_back({line.value(1), stretch, color("low"), color("high")});
    } else if (keyword == "water") {
        std::ranges::copy(readStretches(line, 1), std::back_inserter(landscape.waters));
    } else if (keyword == "road") {
        std::ranges::copy(readStretches(line, 1), std::back_inserter(landscape.roads));
    } else if (keyword == "clearing") {
        std::ranges::copy(readStretches(line, 1), std::back_inserter(landscape.clearings));
    } else if (keyword == "scatter") {
        landscape.scatters.push_back({line.value(1), line.value(2), line.number("density", 0.1),
                                      line.number("cover", 1), line.number("room", 26)});
    } else if (keyword == "stamp") {
        landscape.stamps.push_back({line.value(1), readPoint(line.value(2)), line.number("scale", 1)});
    } else {
        throw std::runtime_error("a map has no '" + keyword + "'");
    }
}

std::string fingerprintOfMapLine(const Statement& line)
{
    std::string text;
    for (const auto& value : line.values())
        text += value + " ";
    // Lists the options that `readMapLine` looks up by name. A texture line skips them, because
    // the fingerprint of its finished picture is added in `planMap`.
    for (const auto* key : {"low", "high", "density", "cover", "room", "scale"})
        text += line.keyword() == "texture" ? "" : line.scope->constantOr(line.option(key).value_or("")) + " ";
    return text;
}

Bitmap shrunk(const Bitmap& picture, int divisor)
{
    // Whole division drops the remainder, so a picture 1025 wide shrinks to 512 when halved.
    const Bitmap result(picture.width() / divisor, picture.height() / divisor);
    const auto canvas = result.canvas();
    // The scale must be set before the source, since cairo fixes the source's position and size by
    // the scale in force at that moment.
    cairo_scale(canvas.get(), 1.0 / divisor, 1.0 / divisor);
    cairo_set_source_surface(canvas.get(), picture.surface(), 0, 0);
    cairo_paint(canvas.get());
    return result;
}

} // namespace

std::vector<Job> planMap(const Statement& statement, const Templates& templates)
{
    const auto prefix = statement.value(2);
    // The words `maps` and `forest` give "maps/tiles-forest", which names both the job and the
    // first atlas.
    const auto path = statement.value(1) + "/tiles-" + prefix;
    const int tileSize = toWhole(statement.value(4));
    Landscape landscape{.size = toWhole(statement.value(3))};

    // The statement's own words bring in the map's size and the tile size.
    auto input = path + fingerprintOfMapLine(statement);
    for (const auto& line : statement.children) {
        line.blame([&] { readMapLine(line, templates, landscape); });
        input += fingerprintOfMapLine(line);
    }
    // Catches changes in a texture's templates, which the words of its line would not show.
    for (const auto& picture : landscape.pictures)
        input += picture.fingerprint();
    // Checked while planning, so that such a map fails before any painting starts.
    if (landscape.regions.empty())
        throw std::runtime_error("a map needs a region");

    const auto run = [=] {
        const auto map = paintMap(landscape);
        // Tiles where nothing shows are left out, and the numbers of the others still tell their
        // positions.
        auto files = atlasFiles(path, cutTiles(map, prefix, tileSize, false));
        files.push_back({"previews/" + prefix + ".png", shrunk(map, 2).png()});
        return files;
    };
    return {{.names = {path}, .input = input, .run = run, .isSlow = true}};
}

} // namespace tarrowind::assetbuilder
