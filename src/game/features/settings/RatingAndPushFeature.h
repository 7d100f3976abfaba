#pragma once

namespace tarrowind {

struct FeatureRegistry;

/// The prompt to rate the game and the switch of push notifications, beside the settings popup.
void registerRatingAndPushFeature(FeatureRegistry& registry);

} // namespace tarrowind
