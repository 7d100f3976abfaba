#include "asset-builder/map/MapPainter.h"

#include "asset-builder/map/Noise.h"
#include "asset-builder/map/Terrain.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace tarrowind::assetbuilder {
namespace {

const Color SAND = Color::parse("#cdbb86");
const Color FOAM = Color::parse("#d9f1ee");
const Color SHALLOWS = Color::parse("#4fa5a8");
const Color DEEPS = Color::parse("#244e78");
const Color ROCK = Color::parse("#86695a");
const Color HAZE = Color::parse("#3a3148");
const Color ROAD = Color::parse("#d2b982");

/// 0 below `from`, 1 above `to`, and even between them.
double ramp(double value, double from, double to)
{
    return std::clamp((value - from) / (to - from), 0.0, 1.0);
}

uint32_t pixelOf(const Color& color)
{
    const auto byte = [&](double channel) { return static_cast<uint32_t>(std::lround(channel * color.alpha * 255)); };
    return byte(1) << 24 | byte(color.red) << 16 | byte(color.green) << 8 | byte(color.blue);
}

Color surfaceColor(const Terrain::Spot& spot, double x, double y)
{
    auto ground = spot.color.lighter(0.22 * ramp(spot.land, 9, 5));
    ground = ground.mixedWith(SAND, 0.7 * ramp(spot.water, -17, -9)).darker(0.3 * ramp(spot.water, -5, 0));
    if (spot.water < -1)
        return ground;

    const double ripple = ramp(smoothNoise(x / 38, y / 5, 11), 0.7, 0.85);
    const double surf = ramp(spot.water, 5, 2) + 0.3 * ramp(std::abs(spot.water - 16), 2.5, 1);
    const auto water = SHALLOWS.mixedWith(DEEPS, ramp(spot.water, 4, 170)).mixedWith(FOAM, 0.7 * surf + 0.14 * ripple);
    return ground.mixedWith(water, ramp(spot.water, -1, 0.5));
}

/// The lowest land seen so far in one column of pixels, under which a cliff hangs.
struct Brink {
    int y = 0;
    double thickness = 0;
    Terrain::Spot spot;
};

Color cliffColor(const Brink& brink, double x, double y)
{
    const double depth = y - brink.y;
    const double crags = 1 - std::abs(smoothNoise(x / 60, 0, 13, 3)) * 0.75;
    const double height = std::min(brink.thickness * 0.55, 250.0) * crags;
    if (depth > height + 200)
        return {.alpha = 0};

    const double facets = smoothNoise(x / 26, y / 170, 17, 3);
    auto rock = ROCK.darker(0.2 * ramp(facets, -0.02, 0.02) + 0.25 * ramp(facets, 0.33, 0.37));
    rock = rock.lighter(0.16 * ramp(facets, -0.38, -0.42)).mixedWith(HAZE, 0.85 * ramp(depth, 0, 250));
    const double turf = 9 + 5 * smoothNoise(x / 7, 0, 19, 2);
    rock = rock.darker(0.45 * ramp(depth, turf + 18, turf));
    rock = rock.mixedWith(brink.spot.color.darker(0.35), ramp(depth, turf + 1, turf));
    rock.alpha = ramp(depth, height + 1, height - 1);
    if (brink.spot.water < 0)
        return rock;

    auto fall =
        SHALLOWS.mixedWith(FOAM, 0.6 * ramp(smoothNoise(x / 6, y / 110, 23, 2), -0.3, 0.6) + 0.4 * ramp(depth, 14, 0));
    const double cover = ramp(brink.spot.water, 0, 3) * ramp(depth, 280, 90);
    const double alpha = cover + rock.alpha * (1 - cover);
    fall = rock.mixedWith(fall, alpha > 0 ? cover / alpha : 0);
    fall.alpha = alpha;
    return fall;
}

void paintGround(const Terrain& terrain, const Bitmap& map)
{
    std::vector<Brink> brinks(map.width());
    for (int y = 0; y < map.height(); ++y) {
        const auto pixels = map.row(y);
        for (int x = 0; x < std::ssize(pixels); ++x) {
            const auto spot = terrain.at(x, y);
            auto& brink = brinks[x];
            const bool hasCliff = brink.thickness > 0;
            if (spot.land > 0) {
                auto color = surfaceColor(spot, x, y);
                color.alpha = hasCliff ? 1 : ramp(spot.land, 0, 1.5);
                pixels[x] = pixelOf(color);
                brink = {y, brink.thickness + 1, spot};
            } else if (hasCliff) {
                pixels[x] = pixelOf(cliffColor(brink, x, y));
                if (pixels[x] == 0)
                    brink.thickness = 0;
            }
        }
    }
}

/// A road as short stretches that wander a little between its ends.
std::vector<Landscape::Stretch> wander(const Landscape::Stretch& road)
{
    constexpr int STEPS = 48;
    std::vector<Landscape::Stretch> stretches;
    auto from = road.from;
    for (int step = 1; step <= STEPS; ++step) {
        const double share = static_cast<double>(step) / STEPS;
        const double x = std::lerp(road.from.x, road.to.x, share);
        const double y = std::lerp(road.from.y, road.to.y, share);
        const double reach = 70 * std::sin(share * std::numbers::pi);
        const Landscape::Point to{x + reach * smoothNoise(x / 170, y / 170, 29),
                                  y + reach * smoothNoise(x / 170, y / 170, 31)};
        stretches.push_back({std::exchange(from, to), to, road.radius});
    }
    return stretches;
}

void paintRoads(const std::vector<Landscape::Stretch>& roads, cairo_t* canvas)
{
    struct Coat {
        double width;
        Color color;
    };
    cairo_set_line_cap(canvas, CAIRO_LINE_CAP_ROUND);
    for (const auto& [width, color] : {Coat{2.8, ROAD.darker(0.55)}, Coat{2.2, ROAD.darker(0.14)}, Coat{1.1, ROAD}}) {
        cairo_set_source_rgb(canvas, color.red, color.green, color.blue);
        for (const auto& road : roads) {
            cairo_set_line_width(canvas, road.radius * (width + 0.4 * smoothNoise(road.to.x / 30, road.to.y / 30, 37)));
            cairo_move_to(canvas, road.from.x, road.from.y);
            cairo_line_to(canvas, road.to.x, road.to.y);
            cairo_stroke(canvas);
        }
    }
}

std::vector<Landscape::Stamp> scatterScenery(const Landscape& landscape, const Terrain& terrain,
                                             const std::vector<Landscape::Stretch>& keptFree)
{
    constexpr int SPACING = 26;
    std::vector<Landscape::Stamp> stamps;
    for (int row = 0; row < landscape.size / SPACING; ++row) {
        for (int column = 0; column < landscape.size / SPACING; ++column) {
            const Landscape::Point place{(column + cellNoise(column, row, 41)) * SPACING,
                                         (row + cellNoise(column, row, 43)) * SPACING};
            const auto spot = terrain.at(place.x, place.y);
            const auto growsHere = [&](const Landscape::Scatter& scatter) {
                const int seed = static_cast<int>(&scatter - landscape.scatters.data()) + 50;
                return scatter.biome == spot.region->biome && cellNoise(column, row, seed) < scatter.density &&
                       smoothNoise(place.x / 210, place.y / 150, 47, 2) < scatter.cover * 2 - 1;
            };
            const auto scatter = std::ranges::find_if(landscape.scatters, growsHere);
            if (scatter == landscape.scatters.end() || spot.land < scatter->room || spot.water > -scatter->room)
                continue;
            // Things stand on their place and reach up from it.
            const auto isInTheWay = [&](const Landscape::Stretch& free) {
                return free.depthOf({place.x, place.y - scatter->room / 2}) > -scatter->room;
            };
            if (std::ranges::none_of(keptFree, isInTheWay))
                stamps.push_back({scatter->picture, place, 0.7 + 0.3 * cellNoise(column, row, 49)});
        }
    }
    return stamps;
}

void paintStamps(std::vector<Landscape::Stamp> stamps, const std::vector<Picture>& pictures, cairo_t* canvas)
{
    std::vector<Bitmap> bitmaps;
    for (const auto& picture : pictures)
        bitmaps.push_back(picture.render());

    std::ranges::stable_sort(stamps, {}, [](const auto& stamp) { return stamp.place.y; });
    for (const auto& stamp : stamps) {
        const auto picture = std::ranges::find(pictures, stamp.picture, &Picture::name);
        if (picture == pictures.end())
            throw std::runtime_error("the map has no texture '" + stamp.picture + "'");
        cairo_identity_matrix(canvas);
        cairo_translate(canvas, stamp.place.x, stamp.place.y);
        cairo_scale(canvas, stamp.scale, stamp.scale);
        cairo_set_source_surface(canvas, bitmaps[picture - pictures.begin()].surface(), -picture->originX,
                                 -picture->originY);
        cairo_paint(canvas);
    }
}

} // namespace

Bitmap paintMap(const Landscape& landscape)
{
    const Terrain terrain(landscape);
    const Bitmap map(landscape.size, landscape.size);
    paintGround(terrain, map);

    std::vector<Landscape::Stretch> roads;
    for (const auto& road : landscape.roads)
        std::ranges::copy(wander(road), std::back_inserter(roads));
    const auto canvas = map.canvas();
    paintRoads(roads, canvas.get());

    auto keptFree = landscape.clearings;
    std::ranges::copy(roads, std::back_inserter(keptFree));
    auto stamps = scatterScenery(landscape, terrain, keptFree);
    std::ranges::copy(landscape.stamps, std::back_inserter(stamps));
    paintStamps(stamps, landscape.pictures, canvas.get());
    return map;
}

} // namespace tarrowind::assetbuilder
