#pragma once

#include "Schema.h"

namespace tarrowind::protocplugin {

/// The reading, writing and comparing of every message of one schema file.
std::string writeSource(const File& file);

/// The shape of every message of the files, as "proto/Shapes.h" declares it.
std::string writeShapeTable(const std::vector<const File*>& files);

} // namespace tarrowind::protocplugin
