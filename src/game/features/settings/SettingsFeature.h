#pragma once

namespace tarrowind {

struct FeatureRegistry;

/// Settings and the account: the settings popup and all that it opens, linking to the game services, and the
/// prompt to rate the game.
void registerSettingsFeature(FeatureRegistry& registry);

} // namespace tarrowind
