#pragma once

#include <cmath>
#include <cstdint>

namespace tarrowind::assetbuilder {

/// From 0 to 1, unrelated from one cell to the next.
inline double cellNoise(int x, int y, int seed)
{
    auto hash = static_cast<uint32_t>(x) * 0x9E3779B1U + static_cast<uint32_t>(y) * 0x85EBCA77U +
                static_cast<uint32_t>(seed) * 0xC2B2AE3DU;
    hash = (hash ^ (hash >> 15)) * 0x2C1B3C6DU;
    hash = (hash ^ (hash >> 12)) * 0x297A2D39U;
    return (hash >> 8) / static_cast<double>(1 << 24);
}

/// From -1 to 1, with hills about one unit apart and half as high at each finer octave.
inline double smoothNoise(double x, double y, int seed, int octaves = 1)
{
    const auto blend = [](double from, double to, double t) { return from + (to - from) * t * t * (3 - 2 * t); };
    const int column = static_cast<int>(std::floor(x));
    const int row = static_cast<int>(std::floor(y));
    const auto alongRow = [&](int at) {
        return blend(cellNoise(column, at, seed), cellNoise(column + 1, at, seed), x - column);
    };
    const double value = 2 * blend(alongRow(row), alongRow(row + 1), y - row) - 1;
    if (octaves == 1)
        return value;
    // Each octave is turned, which hides the grid.
    return value * 0.67 + smoothNoise(1.7 * x + 1.1 * y, 1.7 * y - 1.1 * x, seed + 101, octaves - 1) * 0.45;
}

} // namespace tarrowind::assetbuilder
