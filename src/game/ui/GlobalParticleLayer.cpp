/*
 * Makes the most recently constructed layer the target of the static call, so code that wants an
 * effect needs no reference to the layer.
 */
#include "game/ui/GlobalParticleLayer.h"

#include "game/core/Debug.h"
#include "game/ui/controls/ParticleAnimation.h"

#include <cmath>

namespace tarrowind {

GlobalParticleLayer::GlobalParticleLayer()
{
    setTouchable(false);
    _instance = weak(*this);
}

void GlobalParticleLayer::addOneShotAnimation(const std::string& effectName, ExtendedAssetManager& assets,
                                              Point position, double autoDestroyTime)
{
    // The weak pointer doesn't keep the layer alive. If it is gone or disposed, the effect is
    // dropped and an error is logged.
    const auto layer = _instance.lock();
    if (!layer || layer->isDisposed()) {
        Debug::logError("GlobalParticleLayer instance does not exist!");
        return;
    }

    const auto effect = make<OneShotParticleAnimation>(effectName, &assets);
    effect->setTouchable(false);
    if (!std::isnan(autoDestroyTime))
        effect->setAutoDestroyTime(autoDestroyTime);
    effect->setPosition(position);
    layer->addChild(effect);
}

} // namespace tarrowind
