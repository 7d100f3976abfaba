/*
 * Builds emitters from a description and freshly drawn random bits, and fills them from a stored
 * snapshot, one particle for each record.
 */
#include "game/ui/particles/emitter/EmitterValueObject.h"

#include "platform/Platform.h"

namespace tarrowind {

void EmitterValueObject::addParticlesFromSnapshot() const
{
    if (!emitterSnapshot)
        return;
    for (const auto& snapshot : *emitterSnapshot) {
        // A new particle each time, so what a snapshot does not store keeps its default.
        Particle particle;
        snapshot.writeDataTo(particle);
        emitter->addParticle(particle);
    }
}

std::shared_ptr<Emitter> EmitterBuilder::buildEmitter(const EmitterDescription& description, std::string id)
{
    return make<Emitter>(std::move(id), description, Platform::current().random().nextBits());
}

} // namespace tarrowind
