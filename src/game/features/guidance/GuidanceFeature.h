#pragma once

namespace tarrowind {

struct FeatureRegistry;

/// What guides a new player: the story video before the first battle, and the tutorials' steps and popups.
void registerGuidanceFeature(FeatureRegistry& registry);

} // namespace tarrowind
