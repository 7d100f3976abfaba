#pragma once

namespace tarrowind {

struct FeatureRegistry;

/// Settings and the account, and the prompt to rate the game.
void registerSettingsFeature(FeatureRegistry& registry);

} // namespace tarrowind
