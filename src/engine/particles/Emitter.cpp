/*
 * Runs particles from birth to removal. A call of step is cut into equal parts, and simulate takes
 * each part through the same order: births, steering, movement, checks, dressing, spawning,
 * removal of the dead. New particles have to pass hasRoom, which draws on the budget shared by the
 * game. Later phases rely on what earlier ones left, such as the death marks that spawning reads,
 * so the order must hold.
 */
#include "engine/particles/Emitter.h"

#include "engine/particles/ParticleRenderer.h"

#include <algorithm>
#include <cmath>

namespace tarrowind {
namespace {

// The three phases of a step; each action takes part in those that it has a function for.
constexpr auto STEER = [](const auto& action, Particle& particle, double seconds) {
    if constexpr (requires { action.steer(particle, seconds); })
        action.steer(particle, seconds);
};

constexpr auto CHECK = [](const auto& action, Particle& particle, double) {
    if constexpr (requires { action.check(particle); })
        action.check(particle);
};

constexpr auto DRESS = [](const auto& action, Particle& particle, double) {
    if constexpr (requires { action.dress(particle); })
        action.dress(particle);
};

// Each action goes over all particles before the next one starts, so its variant is resolved once
// a phase rather than once a particle.
template <class Phase>
void runPhase(Phase phase, std::span<const Action> actions, std::span<Particle> particles, double seconds)
{
    for (const auto& action : actions) {
        std::visit(
            [&](const auto& kind) {
                for (auto& particle : particles)
                    phase(kind, particle, seconds);
            },
            action);
    }
}

} // namespace

Emitter::Emitter(std::string name, EmitterDescription description, std::uint64_t seed)
    : _name(std::move(name)), _description(std::move(description)), _random(seed),
      _renderer(make<ParticleRenderer>(weak(*this)))
{
    _renderer->setBlendMode(_description.blendMode);
}

bool Emitter::hasParticle(std::uint64_t serial) const
{
    // Works because serials are handed out rising, births are appended and removal keeps the
    // order.
    return std::ranges::binary_search(_particles, serial, {}, &Particle::serial);
}

void Emitter::addParticle(Particle particle)
{
    if (!hasRoom())
        return;
    particle.serial = _nextSerial++;
    _particles.push_back(particle);
}

bool Emitter::hasRoom()
{
    // Room grows as an array does, by doubling, so that a growing emitter asks the budget a few times only.
    constexpr std::size_t FIRST_ROOM = 16;
    if (isDisposed() || _particles.size() >= MAX_PARTICLES)
        return false;
    if (_particles.size() < _room.room())
        return true;
    // Goes 16, 32, 64 and so on up to the maximum. The budget may grant less than asked, and the
    // next request then doubles from what was granted.
    const std::size_t wanted = std::min(std::max(2 * _room.room(), FIRST_ROOM), MAX_PARTICLES);
    if (_room.grow(wanted - _room.room()) == 0)
        return false;
    _particles.reserve(_room.room());
    return true;
}

void Emitter::step(double seconds)
{
    // A frame is cut into steps of about the emitter's own length, but a long one not into ever more.
    constexpr double MAX_STEPS = 8;
    if (!(seconds > 0 && std::isfinite(seconds)) || isDisposed())
        return;

    // At 60 fps a frame of 1/30 s makes 2 steps, one of 4 ms still makes 1, and one of 0.5 s makes
    // 8 longer ones instead of 30.
    const int steps = std::max(toInt(std::min(roundHalfUp(seconds * fps()), MAX_STEPS)), 1);
    for (int i = 0; i < steps; ++i)
        simulate(seconds / steps);
    _currentTime += seconds;
    stepEnded.dispatch(currentTime());
}

void Emitter::simulate(double seconds)
{
    if (active() && clock()) {
        // Births that find no room are lost, not owed: the clock has already counted them as made.
        for (double due = clock()->advance(seconds, fps()); due >= 1 && hasRoom(); --due)
            emit(newParticle());
    }

    runPhase(STEER, actions(), _particles, seconds);
    move(seconds);
    runPhase(CHECK, actions(), _particles, seconds);
    runPhase(DRESS, actions(), _particles, seconds);

    // Comes before the removal, as a Death trigger needs the dead particles and their last
    // position.
    for (const auto& action : actions()) {
        if (const auto* const spawnAction = std::get_if<actions::Spawn>(&action))
            spawn(*spawnAction, seconds);
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.isDead; });
}

Particle Emitter::newParticle()
{
    const auto& initializers = _description.initializers;
    const auto draw = [this](Initializers::Range range) { return std::lerp(range.min, range.max, _random.next()); };

    Particle particle;
    // One seeded sequence feeds all draws, so another order of these lines gives other particles
    // for the same seed.
    particle.position = randomPointIn(initializers.position, _random);
    particle.velocity = randomPointIn(initializers.velocity, _random);
    particle.life = particle.initLife = draw(initializers.life);
    particle.scale = particle.initScale = draw(initializers.scale);
    particle.alpha = particle.initAlpha = draw(initializers.alpha);
    particle.mass = draw(initializers.mass);
    particle.rotation = draw(initializers.rotation);
    particle.omega = draw(initializers.spin);
    if (_description.randomFrame)
        particle.animationFrame = static_cast<double>(_random.index(_renderer->textures().size()));
    return particle;
}

void Emitter::emit(Particle particle)
{
    // A spawned particle may be drawn before its first step.
    runPhase(DRESS, actions(), {&particle, 1}, 0);
    addParticle(particle);
}

void Emitter::move(double seconds)
{
    for (auto& particle : _particles) {
        particle.position = particle.position + particle.velocity * seconds;
        particle.rotation += particle.omega * seconds;
        particle.animationFrame += _description.frameRate * seconds;
        particle.life -= seconds;
        if (!(particle.life > 0))
            particle.isDead = true;
    }
}

void Emitter::spawn(const actions::Spawn& action, double seconds)
{
    const auto spawner = action.spawnerEmitter.lock();
    if (!spawner || spawner->isDisposed())
        return;

    // By position and by copy: the spawner may be this very emitter.
    for (std::size_t i = 0, count = _particles.size(); i < count; ++i) {
        // The count is taken beforehand, so children born onto this emitter are not asked in the
        // same pass.
        if (!action.isTriggeredBy(_particles[i], seconds))
            continue;
        const Particle parent = _particles[i];
        for (int born = 0; born < action.count && spawner->hasRoom(); ++born) {
            Particle child = spawner->newParticle();
            child.position = parent.position;
            // With inheritVelocity 0.5 a parent moving at (100, 0) adds (50, 0) to the child's own
            // drawn velocity.
            child.velocity = child.velocity + parent.velocity * action.inheritVelocity;
            spawner->emit(child);
        }
    }
}

void Emitter::reset()
{
    // A fresh vector gives its memory back, which clear would not, in step with the room. Serials
    // go on rising, so a ParticleWatch from before the reset cannot match a new particle.
    _particles = std::vector<Particle>();
    _room.release();
    _currentTime = 0;
    if (clock())
        clock()->reset();
}

void Emitter::onDispose()
{
    _particles = std::vector<Particle>();
    _room.release();
    stepEnded.removeAll();
    _renderer->removeFromParent(true);
    Object::onDispose();
}

bool ParticleWatch::isDead() const
{
    const auto emitter = _emitter.lock();
    // An emitter that is gone counts as the death of its particles.
    return !emitter || !emitter->hasParticle(_serial);
}

} // namespace tarrowind
