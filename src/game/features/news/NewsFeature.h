#pragma once

namespace tarrowind {

struct FeatureRegistry;

/// The news page.
void registerNewsFeature(FeatureRegistry& registry);

} // namespace tarrowind
