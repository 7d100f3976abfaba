#pragma once

namespace tarrowind {

struct FeatureRegistry;

/// Timed locations and the event board.
void registerTimedFeature(FeatureRegistry& registry);

} // namespace tarrowind
