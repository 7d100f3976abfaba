#pragma once

#include "engine/display/DisplayObject.h"

#include <vector>

namespace tarrowind {

class Emitter;
class Texture;

/// Draws an emitter's particles in one batch. It has no size and takes no touches.
class ParticleRenderer final : public DisplayObject {
public:
    explicit ParticleRenderer(std::weak_ptr<const Emitter> emitter);

    /// The images that a particle's `animationFrame` chooses from.
    const std::vector<std::shared_ptr<Texture>>& textures() const { return _textures; }
    void setTextures(std::vector<std::shared_ptr<Texture>> textures) { _textures = std::move(textures); }

    void render(Painter& painter) override;

private:
    Rect localBounds() const override { return {}; }
    void onDispose() override;

    std::weak_ptr<const Emitter> _emitter;
    std::vector<std::shared_ptr<Texture>> _textures;
};

} // namespace tarrowind
