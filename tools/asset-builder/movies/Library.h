#pragma once

#include "asset-builder/movies/Timeline.h"
#include "asset-builder/pictures/Picture.h"

namespace tarrowind::assetbuilder {

/// Movies with the pictures that they show.
struct Library {
    /// Pixels per point.
    int scale = 1;
    std::vector<Picture> pictures;
    std::vector<Timeline> movies;
};

/// A library's pictures, rendered and trimmed to what shows.
class RenderedLibrary {
public:
    explicit RenderedLibrary(const Library& library);

    /// In the format of docs/asset-formats.md.
    std::string archive() const;
    /// Every `step`-th frame of the first movie side by side, each in `cell` with its origin at the cell's x and y.
    Bitmap filmStrip(const Box& cell, int step) const;

private:
    struct Piece {
        Bitmap bitmap;
        /// In points from the top left.
        double pivotX;
        double pivotY;
    };

    std::string description(const std::vector<std::string>& atlases) const;
    void drawFrame(const Timeline& movie, int frame, double alpha, cairo_t* canvas) const;

    const Library& _library;
    std::map<std::string, Piece> _pieces;
};

} // namespace tarrowind::assetbuilder
