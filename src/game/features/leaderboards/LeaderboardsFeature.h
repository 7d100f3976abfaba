#pragma once

namespace tarrowind {

struct FeatureRegistry;

/// The leaderboards, and the wins of a period that has ended.
void registerLeaderboardsFeature(FeatureRegistry& registry);

} // namespace tarrowind
