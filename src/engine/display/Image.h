#pragma once

#include "engine/display/Quad.h"
#include "engine/render/Texture.h"

namespace tarrowind {

/// A texture on a quad, tinted by the quad's colours. Without a texture it draws nothing.
class Image : public Quad {
public:
    explicit Image(std::shared_ptr<Texture> texture = nullptr);

    const std::shared_ptr<Texture>& texture() const { return _texture; }
    /// The new texture is stretched to the image's size, unless the image has none yet.
    void setTexture(std::shared_ptr<Texture> texture);
    /// Takes the present texture's size.
    void readjustSize();

    TextureSmoothing smoothing() const { return _smoothing; }
    void setSmoothing(TextureSmoothing smoothing) { _smoothing = smoothing; }

    void render(Painter& painter) override;

protected:
    void onDispose() override;

private:
    std::shared_ptr<Texture> _texture;
    TextureSmoothing _smoothing = TextureSmoothing::Bilinear;
};

} // namespace tarrowind
