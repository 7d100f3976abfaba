#pragma once

namespace tarrowind {

struct FeatureRegistry;

/// Growing heroes: the inventory of resources and their purchase, enchanting and evolving.
void registerGrowthFeature(FeatureRegistry& registry);

} // namespace tarrowind
