#pragma once

#include "engine/particles/Emitter.h"
#include "game/ui/particles/emitter/Particle2DSnapshot.h"

namespace tarrowind {

/// One emitter of a running effect, with the particles that it begins with.
struct EmitterValueObject {
    const std::string& id() const { return emitter->name(); }
    void addParticlesFromSnapshot() const;

    std::shared_ptr<Emitter> emitter;
    /// Shared by all instances of the project; may be null.
    std::shared_ptr<const std::vector<Particle2DSnapshot>> emitterSnapshot;
};

/// Makes emitters, each with random numbers of its own.
struct EmitterBuilder {
    static std::shared_ptr<Emitter> buildEmitter(const EmitterDescription& description, std::string id);
};

} // namespace tarrowind
