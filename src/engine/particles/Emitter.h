#pragma once

#include "base/Random.h"
#include "engine/particles/EmitterDescription.h"
#include "engine/particles/ParticleBudget.h"

#include <span>

namespace tarrowind {

class ParticleRenderer;

/// Makes, moves and retires particles. No clock drives it: its owner calls `step`. Particles lie in one
/// array whose memory is used again, so a running emitter allocates nothing once it has grown; its room is taken
/// from the game's `ParticleBudget` as it grows, and given back when it is reset or goes.
class Emitter final : public Object {
public:
    /// Births beyond this, or beyond what the game's budget leaves, are dropped, which also bounds emitters that spawn
    /// onto each other.
    static constexpr std::size_t MAX_PARTICLES = 4096;

    Emitter(std::string name, EmitterDescription description, std::uint64_t seed);

    /// After each `step`, with `currentTime()`.
    Signal<double> stepEnded;

    const std::string& name() const { return _name; }
    /// Seconds stepped since it was made or reset.
    double currentTime() const { return _currentTime; }

    /// The clock of an inactive emitter stands still; its particles live on.
    bool active() const { return _description.active; }
    void setActive(bool active) { _description.active = active; }
    double fps() const { return _description.fps; }
    void setFps(double fps) { _description.fps = fps; }

    /// Null for an emitter that gets its particles only from others.
    EmissionClock* clock() { return _description.clock ? &*_description.clock : nullptr; }
    Initializers& initializers() { return _description.initializers; }
    std::span<Action> actions() { return _description.actions; }

    /// Add it to the container in whose space the particles are.
    const std::shared_ptr<ParticleRenderer>& renderer() const { return _renderer; }

    /// Oldest first.
    std::span<const Particle> particles() const { return _particles; }
    std::size_t numParticles() const { return _particles.size(); }
    bool hasParticle(std::uint64_t serial) const;
    /// Dropped when there is no room for it.
    void addParticle(Particle particle);

    void step(double seconds);
    /// Back to time 0, with no particles.
    void reset();

private:
    void onDispose() override;

    void simulate(double seconds);
    Particle newParticle();
    void emit(Particle particle);
    void move(double seconds);
    void spawn(const actions::Spawn& action, double seconds);
    /// Whether one more particle fits, growing the emitter's room if need be.
    bool hasRoom();

    std::string _name;
    EmitterDescription _description;
    Random _random;
    std::shared_ptr<ParticleRenderer> _renderer;
    std::vector<Particle> _particles;
    ParticleBudget::Share _room;
    std::uint64_t _nextSerial = 0;
    double _currentTime = 0;
};

/// Follows one particle, although particles move about in memory.
class ParticleWatch {
public:
    ParticleWatch(Emitter& emitter, const Particle& particle) : _emitter(weak(emitter)), _serial(particle.serial) {}

    bool isDead() const;

private:
    std::weak_ptr<Emitter> _emitter;
    std::uint64_t _serial;
};

} // namespace tarrowind
