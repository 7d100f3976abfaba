#pragma once

namespace tarrowind {

struct FeatureRegistry;

/// Teams and heroes: the team screens, the heroes' information, and selling.
void registerTeamFeature(FeatureRegistry& registry);

} // namespace tarrowind
