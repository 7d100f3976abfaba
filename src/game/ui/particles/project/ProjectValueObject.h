#pragma once

#include "game/ui/particles/EffectMemory.h"
#include "game/ui/particles/emitter/EmitterValueObject.h"

namespace tarrowind {

/// One instance of a particle project: emitters and particles that it shares with no other.
class ProjectValueObject {
public:
    /// `charge` is what its emitters' descriptions take of the budget of all effects playing, held until it is
    /// destroyed or goes.
    explicit ProjectValueObject(double version, EffectMemory::Charge charge = {})
        : _version(version), _charge(std::move(charge))
    {
    }

    /// Of the editor that wrote the archive; NaN if it does not say.
    double version() const { return _version; }

    /// In the archive's order.
    const std::vector<EmitterValueObject>& emitters() const { return _emitters; }
    std::vector<std::shared_ptr<Emitter>> emittersArr() const;
    /// Null for an unknown id.
    std::shared_ptr<Emitter> findEmitter(std::string_view id) const;
    /// Takes the place of an emitter with the same id.
    void addEmitter(EmitterValueObject added);

    std::size_t numberOfEmitters() const { return _emitters.size(); }
    std::size_t numberOfParticles() const;

    /// The first emitter's; throws without one.
    double fps() const { return _emitters.at(0).emitter->fps(); }
    void setFps(double fps);

    void resetSimulation();
    /// Takes the particles off the screen and leaves the instance empty.
    void destroy();

private:
    double _version;
    std::vector<EmitterValueObject> _emitters;
    EffectMemory::Charge _charge;
};

} // namespace tarrowind
