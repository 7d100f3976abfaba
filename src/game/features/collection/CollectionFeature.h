#pragma once

namespace tarrowind {

struct FeatureRegistry;

/// The collection book with its rewards and card details, and the tarot card screen with equipping and refills.
void registerCollectionFeature(FeatureRegistry& registry);

} // namespace tarrowind
