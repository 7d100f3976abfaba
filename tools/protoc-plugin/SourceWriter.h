#pragma once

#include "Schema.h"

namespace tarrowind::protocplugin {

/// The reading, writing and comparing of every message of one schema file.
std::string writeSource(const File& file);

} // namespace tarrowind::protocplugin
