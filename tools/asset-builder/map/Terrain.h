#pragma once

#include "asset-builder/map/Landscape.h"

namespace tarrowind::assetbuilder {

/// The ground of a landscape with its outlines roughened, surveyed on a coarse grid.
class Terrain {
public:
    struct Spot {
        /// How far inside the land's edge, and inside a shore; negative outside.
        double land = 0;
        double water = 0;
        Color color;
        const Landscape::Region* region = nullptr;
    };

    explicit Terrain(const Landscape& landscape);

    Spot at(double x, double y) const;

private:
    static constexpr int CELL = 4;

    Spot survey(double x, double y) const;

    const Landscape& _landscape;
    int _columns;
    std::vector<Spot> _spots;
};

} // namespace tarrowind::assetbuilder
