#pragma once

#include "game/ui/SpriteBase.h"

namespace tarrowind {

class ParticleAnimation;

/// Particle effects at fixed places of the map. Only those that the camera sees run.
class ParticleAnimationLayer : public SpriteBase {
public:
    void onMapMove(Point position, const Rect& cameraBounds);

protected:
    ParticleAnimationLayer();

    /// The effect is in view when its box is. A negative height reaches above the place.
    void createParticleAnimation(const std::string& name, Point place, Size box);

private:
    struct Effect {
        std::shared_ptr<ParticleAnimation> animation;
        Rect box;
    };

    std::vector<Effect> _effects;
};

/// Behind the land: birds.
class BackParticleAnimationLayer : public ParticleAnimationLayer {
protected:
    void onInitialize() override;
};

/// On the land: snow and campfires.
class FrontParticleAnimationLayerTwo : public ParticleAnimationLayer {
protected:
    void onInitialize() override;
};

/// Over the scenery: rain and the smoke of the lava pits.
class FrontParticleAnimationLayer : public ParticleAnimationLayer {
protected:
    void onInitialize() override;
};

} // namespace tarrowind
