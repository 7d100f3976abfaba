/*
 * Holds a project and a render target, which may be set in either order: both setters end in
 * bind(), which waits until the two are there and then puts the emitters' renderers into the
 * target. Stepping advances the emitters one after another.
 */
#include "game/ui/particles/SimPlayer.h"

#include "engine/display/Container.h"
#include "engine/particles/ParticleRenderer.h"
#include "game/ui/particles/Trace.h"
#include "game/ui/particles/project/ProjectValueObject.h"

namespace tarrowind {

void SimPlayer::setProject(std::shared_ptr<ProjectValueObject> project)
{
    // A null is reported but still stored, so it takes the old project away and the next step
    // throws.
    if (!project)
        traceParticles("WARNING: A simulation can not be null");
    _project = std::move(project);
    bind();
}

void SimPlayer::setRenderTarget(Container* target)
{
    if (!target)
        traceParticles("renderTarget cannot be null");
    _renderTarget = target ? shared(*target) : nullptr;
    // Kept beside the weak pointer, which looks the same once its container is destroyed as when
    // none was set. Stepping goes on in the first case and throws in the second.
    _hasRenderTarget = target != nullptr;
    bind();
}

void SimPlayer::bind()
{
    const auto target = _renderTarget.lock();
    if (!_project || !target)
        return;
    for (const auto& entry : _project->emitters())
        target->addChild(entry.emitter->renderer());
}

void SimPlayer::stepSimulation(double seconds)
{
    if (!_project || !_hasRenderTarget)
        throw std::logic_error("The simulation and its render target must be set.");
    // By position: whoever hears of a step's end may destroy the project.
    for (std::size_t i = 0; i < _project->numberOfEmitters(); ++i)
        _project->emitters()[i].emitter->step(seconds);
}

} // namespace tarrowind
