#pragma once

namespace tarrowind {

struct FeatureRegistry;

/// Rewards: the level-up popup and the daily reward.
void registerRewardsFeature(FeatureRegistry& registry);

} // namespace tarrowind
