/*
 * Places particle effects on the map and enables or disables each as the camera moves. Subclasses
 * create their effects in onInitialize; the base class keeps each with a box in map coordinates,
 * steps them every frame, and compares the boxes with the camera in onMapMove.
 */
#include "game/features/worldmap/ParticleAnimationLayer.h"

#include "game/ui/assets/AssetPacks.h"
#include "game/ui/controls/ParticleAnimation.h"

#include <algorithm>
#include <cmath>

namespace tarrowind {

ParticleAnimationLayer::ParticleAnimationLayer() : SpriteBase(false)
{
    enterFrame().add(*this, [this](double seconds) {
        for (const auto& effect : _effects)
            effect.animation->stepSimulation(seconds);
    });
}

void ParticleAnimationLayer::createParticleAnimation(const std::string& name, Point place, Size box)
{
    const auto animation = addChild(make<ParticleAnimation>(name, &WorldMapAssets::manager()));
    animation->setName(name);
    animation->setPosition(place);
    // Turns a negative height into a box above the place: a lava pit at y = 1544 with height -150
    // gets y = 1394 and height 150.
    _effects.push_back({animation, {place.x, place.y + std::min(box.height, 0.0), box.width, std::abs(box.height)}});
}

void ParticleAnimationLayer::onMapMove(Point position, const Rect& cameraBounds)
{
    // The layer moves against the camera, so places and boxes stay in map coordinates.
    setPosition(position * -1);
    for (const auto& [animation, box] : _effects) {
        // setEnabled is called only on a change, not at every camera move.
        if (const bool isInView = box.intersects(cameraBounds); isInView != animation->isEnabled())
            animation->setEnabled(isInView);
    }
}

void BackParticleAnimationLayer::onInitialize()
{
    createParticleAnimation("worldmap_birds", {0, 3000}, {1600, 335});
}

void FrontParticleAnimationLayerTwo::onInitialize()
{
    createParticleAnimation("snow", {2740, 35}, {1040, 700});
    for (const Point place : {Point{1095, 3398}, Point{1580, 2781}, Point{2433, 2733}})
        createParticleAnimation("campfire", place, {10, -10});
}

void FrontParticleAnimationLayer::onInitialize()
{
    createParticleAnimation("rain", {1452, 2585}, {700, 600});
    for (const Point place : {Point{2929, 1544}, Point{2796, 1606}, Point{2933, 1811}})
        createParticleAnimation("lavaPits", place, {50, -150});
}

} // namespace tarrowind
