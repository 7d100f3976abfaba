#pragma once

namespace tarrowind {

struct FeatureRegistry;

/// The shop, the energy refill and the timed packages over the map.
void registerShopFeature(FeatureRegistry& registry);

} // namespace tarrowind
