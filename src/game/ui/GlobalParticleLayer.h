#pragma once

#include "base/Numbers.h"
#include "engine/display/Container.h"

namespace tarrowind {

class ExtendedAssetManager;

/// Shows one-shot particle effects above every popup.
class GlobalParticleLayer : public Container {
public:
    GlobalParticleLayer();

    /// `position` is on the stage. The effect goes by itself after that many seconds, or its default time.
    static void addOneShotAnimation(const std::string& effectName, ExtendedAssetManager& assets, Point position,
                                    double autoDestroyTime = NaN);

private:
    static inline std::weak_ptr<GlobalParticleLayer> _instance;
};

} // namespace tarrowind
