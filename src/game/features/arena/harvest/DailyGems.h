#pragma once

#include "proto/Locations.h"

#include <optional>

namespace tarrowind {

/// The whole gems that a layer yields in a day; none for a layer without a rate. The rate is the content's 32-bit
/// float, widened before it is multiplied, so 4.1666667 an hour gives 99.
std::optional<int> dailyGemsOf(const proto::LayerTemplateTO& layer);

/// The same for a location's layer by its number; none when the content has no such layer or rate.
std::optional<int> dailyGemsOf(std::string_view locationId, int layerNumber);

} // namespace tarrowind
