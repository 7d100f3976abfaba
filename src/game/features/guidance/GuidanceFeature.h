#pragma once

namespace tarrowind {

struct FeatureRegistry;

/// What guides a new player: for now the story video before the first battle.
void registerGuidanceFeature(FeatureRegistry& registry);

} // namespace tarrowind
