#pragma once

#include "asset-builder/language/Color.h"
#include "asset-builder/pictures/Picture.h"

namespace tarrowind::assetbuilder {

/// What a sheet says about a land that floats in the sky, in map pixels.
struct Landscape {
    struct Point {
        double x = 0;
        double y = 0;
    };

    /// All that is within `radius` of a line; a disc when its ends meet.
    struct Stretch {
        Point from;
        Point to;
        double radius = 0;

        /// How far inside `point` is; negative outside.
        double depthOf(Point point) const;
    };

    /// Land of one kind, which runs into its neighbours.
    struct Region {
        std::string biome;
        Stretch shape;
        Color low;
        Color high;
    };

    /// What grows or lies in a biome: on `density` of the spots, within patches that cover `cover` of it.
    struct Scatter {
        std::string biome;
        std::string picture;
        double density = 0;
        double cover = 1;
        /// How far it keeps from edges, shores and roads.
        double room = 0;
    };

    struct Stamp {
        std::string picture;
        Point place;
        double scale = 1;
    };

    int size = 0;
    std::vector<Region> regions;
    std::vector<Stretch> waters;
    std::vector<Stretch> roads;
    /// Kept free of scattered things.
    std::vector<Stretch> clearings;
    std::vector<Scatter> scatters;
    std::vector<Stamp> stamps;
    std::vector<Picture> pictures;
};

} // namespace tarrowind::assetbuilder
