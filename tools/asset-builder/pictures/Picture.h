#pragma once

#include "asset-builder/language/Templates.h"
#include "asset-builder/pictures/Bitmap.h"

namespace tarrowind::assetbuilder {

/// A named SVG drawing, not yet rendered. Sizes are in pixels.
struct Picture {
    std::string name;
    int width = 0;
    int height = 0;
    /// The point that a movie or a particle turns about.
    double originX = 0;
    double originY = 0;
    std::string svg;

    Bitmap render() const { return Bitmap::fromSvg(svg, width, height); }
    /// All that its pixels depend on.
    std::string fingerprint() const;
};

/// Reads `name WxH template key=value... | template ... +pressed +inactive` from the word `first` on,
/// into the picture and its variants. After `WxH@X,Y` the templates draw around the point X,Y.
std::vector<Picture> readPictures(const Statement& line, size_t first, const Templates& templates, int scale = 1);

/// The picture of a `WxH template...`, which starts at the word `first`.
Picture readPicture(const std::string& name, const Statement& line, size_t first, const Templates& templates,
                    int scale = 1);

} // namespace tarrowind::assetbuilder
