/*
 * Hosts a particle effect inside a display control: the effect is created from an asset manager,
 * draws into the control and is destroyed with it. The base class moves only when `stepSimulation`
 * is called, while the one-shot class calls it on each frame and schedules its own removal on
 * arrival.
 */
#include "game/ui/controls/ParticleAnimation.h"

#include "engine/animation/Scheduler.h"
#include "engine/display/Quad.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/controls/ParticleSimulationObject.h"

namespace tarrowind {

ParticleAnimation::ParticleAnimation(std::string_view effectName, const ExtendedAssetManager* assetManager)
    : _effect((assetManager ? *assetManager : LobbyAssets::manager()).createParticleSimInstance(effectName))
{
    _effect->setRenderTarget(*this);
}

void ParticleAnimation::stepSimulation(double seconds)
{
    // Owners may go on stepping a disabled animation; its time simply does not advance.
    if (isEnabled())
        _effect->advanceTime(seconds);
}

void ParticleAnimation::setEnabled(bool enabled)
{
    setVisible(enabled);
    LayoutGroup::setEnabled(enabled);
    for (const auto& emitter : _effect->emittersArr())
        emitter->setActive(enabled);
}

void ParticleAnimation::visualiseBounds()
{
    constexpr double BOUNDS_ALPHA = 0.6;
    addChild(make<Quad>(width(), height()))->setAlpha(BOUNDS_ALPHA);
}

void ParticleAnimation::hideBoundsVisualisation()
{
    // Walks a copy of the child list, because removing a child changes the original. Any direct
    // child that is a quad goes, whoever added it.
    for (const auto& child : Children(children())) {
        if (dynamic_cast<Quad*>(child.get()))
            removeChild(*child, true);
    }
}

void ParticleAnimation::onDispose()
{
    // The effect goes first, while the container that it renders into is still intact.
    _effect->destroy();
    LayoutGroup::onDispose();
}

OneShotParticleAnimation::OneShotParticleAnimation(std::string_view effectName,
                                                   const ExtendedAssetManager* assetManager)
    : ParticleAnimation(effectName, assetManager)
{
    enterFrame().add(*this, [this](double seconds) { stepSimulation(seconds); });
}

void OneShotParticleAnimation::onArrival()
{
    // The delay is fixed here, so a new time set after arrival does not move the removal. Removing
    // with `true` also disposes the control, which destroys the effect.
    ParticleAnimation::onArrival();
    // On the main scheduler, so that it ends also while the game's animations are paused.
    mainScheduler().delayCall(*this, _autoDestroyTime, [this] { removeFromParent(true); });
}

} // namespace tarrowind
