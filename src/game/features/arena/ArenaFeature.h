#pragma once

namespace tarrowind {

struct FeatureRegistry;

/// PvP and quick combat.
void registerArenaFeature(FeatureRegistry& registry);

} // namespace tarrowind
