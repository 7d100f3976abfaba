#pragma once

namespace tarrowind {

struct FeatureRegistry;

/// The call to arms: the screen where heroes are drawn for coins or gems.
void registerDrawsFeature(FeatureRegistry& registry);

} // namespace tarrowind
