#pragma once

#include "engine/ui/LayoutGroup.h"

namespace tarrowind {

class ExtendedAssetManager;
class ParticleSimulationObject;

/// A control that shows one particle effect in its own space. Its owner steps it.
class ParticleAnimation : public LayoutGroup {
public:
    /// From the lobby pack unless a manager is given. Throws for an effect that is not loaded.
    explicit ParticleAnimation(std::string_view effectName, const ExtendedAssetManager* assetManager = nullptr);

    const ParticleSimulationObject& effect() const { return *_effect; }

    void stepSimulation(double seconds);
    /// A disabled animation is hidden and stands still.
    void setEnabled(bool enabled) override;

    /// For laying effects out on the map.
    void visualiseBounds();
    void hideBoundsVisualisation();

protected:
    void onDispose() override;

private:
    std::shared_ptr<ParticleSimulationObject> _effect;
};

/// A particle animation that steps itself on the stage, and after a fixed time removes and disposes itself.
class OneShotParticleAnimation : public ParticleAnimation {
public:
    static constexpr double AUTO_DESTROY_DEFAULT_TIME = 1;

    explicit OneShotParticleAnimation(std::string_view effectName, const ExtendedAssetManager* assetManager = nullptr);

    /// Seconds from its arrival on the stage, when it is read.
    double autoDestroyTime() const { return _autoDestroyTime; }
    void setAutoDestroyTime(double seconds) { _autoDestroyTime = seconds; }

protected:
    void onArrival() override;

private:
    double _autoDestroyTime = AUTO_DESTROY_DEFAULT_TIME;
};

} // namespace tarrowind
