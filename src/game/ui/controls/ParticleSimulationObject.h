#pragma once

#include "engine/animation/Animatable.h"
#include "engine/particles/Emitter.h"
#include "game/ui/particles/SimPlayer.h"

#include <optional>

namespace tarrowind {

/// One running particle effect, which its owner places, steps and destroys. Positions are in the render
/// target's space. A destroyed effect is empty and harmless to touch.
class ParticleSimulationObject final : public Object, public Animatable {
public:
    explicit ParticleSimulationObject(std::shared_ptr<ProjectValueObject> instance);

    /// Once, from `destroy`.
    Signal<ParticleSimulationObject&> destroyed;

    void setRenderTarget(Container& container) { _player.setRenderTarget(&container); }
    /// Throws without a render target.
    void advanceTime(double seconds) override;

    /// Moves the places where particles are born, and nothing else.
    void setInitialPosition(double x, double y);
    /// Moves the whole effect; (0, 0) is where it was drawn. Particles in flight stay where they are.
    void setSimulationPosition(double x, double y);

    /// Whether its particles fly somewhere: it has waypoints or a death zone.
    bool hasDestination() const;
    /// Puts the last waypoints and the death zones on the point.
    void setDestination(double x, double y);
    /// The oldest particle of the first emitter that has any.
    std::optional<ParticleWatch> watchFirstParticle() const;

    /// Particles per step for every active emitter; 0 lets the effect run out.
    void setTicksPerCall(double ticks);
    void resetTicksPerCall();
    void resetSimulation();

    std::vector<std::shared_ptr<Emitter>> emittersArr() const;
    std::size_t numberOfParticles() const;
    /// Whether any step has left it with a particle. It still tells once destroyed.
    bool hasEmitted() const { return _hasEmitted; }
    std::size_t numberOfEmitters() const;
    /// The first emitter's time, by which effects are timed; 0 without one.
    double currentTime() const;

    void destroy() { dispose(); }

private:
    // These point into the project's emitters.
    struct Rate {
        Emitter* emitter;
        double ticksPerCall;
    };

    struct Movable {
        Point* position;
        Point authored;
        /// Set for a place where particles are born.
        const Emitter* birthplaceOf = nullptr;
    };

    void onDispose() override;

    ProjectValueObject& project() const { return *_player.getProject(); }
    void remember(Emitter& emitter);

    SimPlayer _player;
    std::vector<Rate> _rates;
    std::vector<Movable> _movables;
    std::vector<Point*> _destinations;
    bool _hasEmitted = false;
};

} // namespace tarrowind
