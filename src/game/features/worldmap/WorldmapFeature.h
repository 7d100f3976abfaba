#pragma once

namespace tarrowind {

struct FeatureRegistry;

/// The world map behind the menu, its location buttons and popups, and the reveal of a new location.
void registerWorldmapFeature(FeatureRegistry& registry);

} // namespace tarrowind
