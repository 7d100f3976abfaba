/*
 * Runs a particle project through a player and lets its owner move, aim and throttle it. At
 * construction it notes pointers to the positions inside the emitters, together with their
 * authored values and the emission rates. The setters write through those pointers, so a new
 * placement starts from the authored layout and does not add to the last one. Disposal empties
 * these lists before the project is destroyed.
 */
#include "game/ui/controls/ParticleSimulationObject.h"

#include "game/ui/particles/project/ProjectValueObject.h"

namespace tarrowind {

ParticleSimulationObject::ParticleSimulationObject(std::shared_ptr<ProjectValueObject> instance)
{
    _player.setProject(std::move(instance));
    for (const auto& entry : project().emitters())
        remember(*entry.emitter);
}

// The noted addresses lead into the emitter's own initializers and actions, so those must stay in
// place while the effect lives. An emitter that is inactive now gets no rate or birthplace noted,
// but the positions in its actions are still noted.
void ParticleSimulationObject::remember(Emitter& emitter)
{
    if (emitter.active()) {
        if (emitter.clock())
            _rates.push_back({&emitter, emitter.clock()->ticksPerCall()});
        for (auto& zone : emitter.initializers().position)
            _movables.push_back({&zone.position, zone.position, &emitter});
    }

    for (auto& action : emitter.actions()) {
        const auto positions = positionsOf(action);
        for (auto* const position : positions)
            _movables.push_back({position, *position});

        // Of the waypoints A, B and C only C becomes a destination, though all three can be moved;
        // of a death zone every position counts.
        if (std::holds_alternative<actions::DeathZone>(action))
            _destinations.insert(_destinations.end(), positions.begin(), positions.end());
        else if (std::holds_alternative<actions::FollowWaypoints>(action) && !positions.empty())
            _destinations.push_back(positions.back());
    }
}

void ParticleSimulationObject::advanceTime(double seconds)
{
    if (!isDisposed())
        _player.stepSimulation(seconds);
    _hasEmitted = _hasEmitted || numberOfParticles() > 0;
}

void ParticleSimulationObject::setInitialPosition(double x, double y)
{
    for (const auto& movable : _movables) {
        // Positions that come from actions have no birthplace and are skipped, so waypoints and
        // death zones stay put.
        if (movable.birthplaceOf && movable.birthplaceOf->active())
            *movable.position = movable.authored + Point{x, y};
    }
}

void ParticleSimulationObject::setSimulationPosition(double x, double y)
{
    // A point authored at (10, 5) and moved by (100, 0) lands on (110, 5), however often this is
    // called. Destinations are among these points too, so call `setDestination` after this or its
    // target is overwritten.
    for (const auto& movable : _movables)
        *movable.position = movable.authored + Point{x, y};
}

bool ParticleSimulationObject::hasDestination() const
{
    return !_destinations.empty();
}

void ParticleSimulationObject::setDestination(double x, double y)
{
    for (auto* const destination : _destinations)
        *destination = {x, y};
}

std::optional<ParticleWatch> ParticleSimulationObject::watchFirstParticle() const
{
    for (const auto& entry : project().emitters()) {
        if (entry.emitter->numParticles() > 0)
            return ParticleWatch(*entry.emitter, entry.emitter->particles().front());
    }
    return std::nullopt;
}

void ParticleSimulationObject::setTicksPerCall(double ticks)
{
    for (const auto& entry : project().emitters()) {
        if (entry.emitter->active() && entry.emitter->clock())
            entry.emitter->clock()->setTicksPerCall(ticks);
    }
}

void ParticleSimulationObject::resetTicksPerCall()
{
    // Gives back the rates noted at construction, whatever `setTicksPerCall` has set since.
    for (const auto& rate : _rates) {
        if (rate.emitter->active())
            rate.emitter->clock()->setTicksPerCall(rate.ticksPerCall);
    }
}

void ParticleSimulationObject::resetSimulation()
{
    project().resetSimulation();
}

std::vector<std::shared_ptr<Emitter>> ParticleSimulationObject::emittersArr() const
{
    return project().emittersArr();
}

std::size_t ParticleSimulationObject::numberOfParticles() const
{
    return project().numberOfParticles();
}

std::size_t ParticleSimulationObject::numberOfEmitters() const
{
    return project().numberOfEmitters();
}

double ParticleSimulationObject::currentTime() const
{
    return numberOfEmitters() == 0 ? 0 : project().emitters().front().emitter->currentTime();
}

void ParticleSimulationObject::onDispose()
{
    // These point into the emitters that `destroy` is about to tear down. Once they are empty, the
    // placing methods have nothing left to write to.
    _rates.clear();
    _movables.clear();
    _destinations.clear();
    project().destroy();
    // Listeners hear of it after the project has been destroyed, and are then let go.
    destroyed.dispatch(*this);
    destroyed.removeAll();
    Object::onDispose();
}

} // namespace tarrowind
