/*
 * Draws an emitter's live particles as sprites, turning each one's colour, rotation, scale and
 * position into the painter's tint and matrix. It holds the emitter only weakly, so once the
 * emitter is gone nothing is drawn.
 */
#include "engine/particles/ParticleRenderer.h"

#include "engine/particles/Emitter.h"
#include "engine/render/Painter.h"

#include <algorithm>

namespace tarrowind {
namespace {

Tint tintOf(const Particle& particle)
{
    const auto byteOf = [](double part) { return toUint(std::clamp(part, 0.0, 1.0) * 255 + 0.5); };
    const auto& color = particle.color;
    return {byteOf(color.red) << 16 | byteOf(color.green) << 8 | byteOf(color.blue), std::min(particle.alpha, 1.0)};
}

Matrix placementOf(const Particle& particle)
{
    // The second axis is this one turned a quarter: rotation 90 at scale 2 gives (0, 2) and (-2,
    // 0). Unrotated particles skip the sine and cosine.
    const Point across = (particle.rotation == 0 ? Point{1, 0} : directionAt(particle.rotation)) * particle.scale;
    return {across.x, across.y, -across.y, across.x, particle.position.x, particle.position.y};
}

} // namespace

ParticleRenderer::ParticleRenderer(std::weak_ptr<const Emitter> emitter) : _emitter(std::move(emitter))
{
    setTouchable(false);
}

void ParticleRenderer::render(Painter& painter)
{
    const auto emitter = _emitter.lock();
    // An empty list would make the remainder below divide by zero.
    if (!emitter || _textures.empty())
        return;
    for (const auto& particle : emitter->particles()) {
        if (particle.alpha > 0) {
            // Frames wrap round: with three textures, frame 4 draws the second.
            const auto& texture = *_textures[toUint(particle.animationFrame) % _textures.size()];
            painter.drawSprite(texture, placementOf(particle), tintOf(particle));
        }
    }
}

void ParticleRenderer::onDispose()
{
    _textures.clear();
    DisplayObject::onDispose();
}

} // namespace tarrowind
