#pragma once

#include "asset-builder/map/Landscape.h"

namespace tarrowind::assetbuilder {

/// The land with its waters, cliffs, roads and scenery; transparent where the sky shows.
Bitmap paintMap(const Landscape& landscape);

} // namespace tarrowind::assetbuilder
