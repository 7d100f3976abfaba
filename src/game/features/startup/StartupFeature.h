#pragma once

namespace tarrowind {

struct FeatureRegistry;

/// Start-up and the delivery of the art: the first command, the preloader, and the reload after a server error.
void registerStartupFeature(FeatureRegistry& registry);

} // namespace tarrowind
