/*
 * Keeps the emitters of one running instance in a list without duplicate ids, and passes frame
 * rate, reset and destruction on to each of them.
 */
#include "game/ui/particles/project/ProjectValueObject.h"

#include <algorithm>

namespace tarrowind {

std::vector<std::shared_ptr<Emitter>> ProjectValueObject::emittersArr() const
{
    std::vector<std::shared_ptr<Emitter>> list;
    for (const auto& entry : _emitters)
        list.push_back(entry.emitter);
    return list;
}

std::shared_ptr<Emitter> ProjectValueObject::findEmitter(std::string_view id) const
{
    const auto found = std::ranges::find(_emitters, id, &EmitterValueObject::id);
    return found == _emitters.end() ? nullptr : found->emitter;
}

void ProjectValueObject::addEmitter(EmitterValueObject added)
{
    // Replacing in place keeps the order: a new b added to a, b, c takes the second position
    // again.
    const auto namesake = std::ranges::find(_emitters, added.id(), &EmitterValueObject::id);
    if (namesake == _emitters.end())
        _emitters.push_back(std::move(added));
    else
        *namesake = std::move(added);
}

std::size_t ProjectValueObject::numberOfParticles() const
{
    std::size_t count = 0;
    for (const auto& entry : _emitters)
        count += entry.emitter->numParticles();
    return count;
}

void ProjectValueObject::setFps(double fps)
{
    for (const auto& entry : _emitters)
        entry.emitter->setFps(fps);
}

void ProjectValueObject::resetSimulation()
{
    for (const auto& entry : _emitters)
        entry.emitter->reset();
}

void ProjectValueObject::destroy()
{
    // The member is emptied before the first emitter is disposed, so code that runs meanwhile
    // finds an instance without emitters, and the loop's own list cannot change under it.
    for (const auto& entry : std::exchange(_emitters, {}))
        entry.emitter->dispose();
    // Given back now, as others may hold the destroyed instance for longer.
    _charge.release();
}

} // namespace tarrowind
