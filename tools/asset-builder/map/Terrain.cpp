#include "asset-builder/map/Terrain.h"

#include "asset-builder/map/Noise.h"

#include <algorithm>

namespace tarrowind::assetbuilder {
namespace {

/// The width over which one region's colour gives way to the next, and over which their edges melt.
constexpr double REGION_BLEND = 34;
constexpr double WATER_BLEND = 14;

Landscape::Point roughened(double x, double y, double waveLength, double reach, int seed)
{
    return {x + reach * smoothNoise(x / waveLength, y / waveLength, seed, 4),
            y + reach * smoothNoise(x / waveLength, y / waveLength, seed + 1, 4)};
}

/// Rolling ground that rises in terraces, as a painter would lay it down in a few tones.
double heightAt(double x, double y)
{
    constexpr double TERRACES = 5;
    const double height = std::clamp(0.5 + 0.62 * smoothNoise(x / 300, y / 170, 7, 4), 0.0, 1.0) * TERRACES;
    const double rise = std::clamp((height - std::floor(height) - 0.5) * 7 + 0.5, 0.0, 1.0);
    return (std::floor(height) + rise + height) / (2 * TERRACES);
}

} // namespace

Terrain::Terrain(const Landscape& landscape) : _landscape(landscape), _columns(landscape.size / CELL + 2)
{
    _spots.reserve(static_cast<size_t>(_columns) * _columns);
    for (int row = 0; row < _columns; ++row) {
        for (int column = 0; column < _columns; ++column)
            _spots.push_back(survey(column * CELL, row * CELL));
    }
}

Terrain::Spot Terrain::survey(double x, double y) const
{
    Spot spot;
    const double height = heightAt(x, y);
    const auto onLand = roughened(x, y, 260, 95, 1);
    double landWeight = 0;
    double strongest = 0;
    for (const auto& region : _landscape.regions) {
        const double weight = std::exp(region.shape.depthOf(onLand) / REGION_BLEND);
        landWeight += weight;
        spot.color = spot.color.mixedWith(region.low.mixedWith(region.high, height), weight / landWeight);
        if (weight > strongest) {
            strongest = weight;
            spot.region = &region;
        }
    }
    spot.land = REGION_BLEND * std::log(landWeight);

    const auto onWater = roughened(x, y, 150, 46, 3);
    double waterWeight = 1e-30;
    for (const auto& water : _landscape.waters)
        waterWeight += std::exp(water.depthOf(onWater) / WATER_BLEND);
    spot.water = WATER_BLEND * std::log(waterWeight);

    // The light falls from the upper left.
    const double slope = std::clamp((heightAt(x + 2, y + 4) - height) * 2.4, -0.2, 0.14);
    spot.color = slope > 0 ? spot.color.lighter(slope) : spot.color.darker(-slope);
    return spot;
}

Terrain::Spot Terrain::at(double x, double y) const
{
    const auto between = [](const Spot& from, const Spot& to, double share) {
        return Spot{.land = from.land + (to.land - from.land) * share,
                    .water = from.water + (to.water - from.water) * share,
                    .color = from.color.mixedWith(to.color, share),
                    .region = from.region};
    };
    const double across = std::clamp<double>(x, 0, _landscape.size) / CELL;
    const double down = std::clamp<double>(y, 0, _landscape.size) / CELL;
    const int column = static_cast<int>(across);
    const int row = static_cast<int>(down);
    const Spot* upper = &_spots[row * _columns + column];
    const Spot* lower = upper + _columns;
    return between(between(upper[0], upper[1], across - column), between(lower[0], lower[1], across - column),
                   down - row);
}

} // namespace tarrowind::assetbuilder
