#pragma once

namespace tarrowind {

struct FeatureRegistry;

/// The battle: its entry screen, loader, scene, end scenes and the chains in and out of it.
void registerBattleFeature(FeatureRegistry& registry);

} // namespace tarrowind
