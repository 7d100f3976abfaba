#pragma once

#include "asset-builder/output/Files.h"
#include "asset-builder/pictures/Bitmap.h"

namespace tarrowind::assetbuilder {

struct Sprite {
    std::string name;
    Bitmap bitmap;
};

/// One texture with many sprites. Each is ringed with copies of its own edge, so that smoothing never
/// draws in a neighbour and tiles meet without seams.
struct AtlasPage {
    Bitmap bitmap;
    std::vector<std::pair<std::string, Box>> regions;

    /// The texture and its description, at `path` with ".png" and ".xml".
    std::vector<File> files(const std::string& path) const;
};

/// As few pages as the sprites need, none larger than every phone can load.
std::vector<AtlasPage> packAtlas(std::vector<Sprite> sprites);
/// The files of those pages: `path`, then `path`-2 and so on.
std::vector<File> atlasFiles(const std::string& path, std::vector<Sprite> sprites);

/// Cuts a picture into squares named `prefix` and their number, counted along the rows from 0.
std::vector<Sprite> cutTiles(const Bitmap& picture, const std::string& prefix, int tileSize, bool keepsEmptyTiles);

} // namespace tarrowind::assetbuilder
