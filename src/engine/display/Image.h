#pragma once

#include "engine/display/Quad.h"
#include "engine/render/Texture.h"

namespace tarrowind {

/// A texture on a quad, tinted by the quad's colours. Without a texture it draws nothing.
///
/// The walk over the tree draws an image without asking its class, so no subclass may draw otherwise.
class Image : public Quad {
public:
    explicit Image(std::shared_ptr<Texture> texture = nullptr);

    const std::shared_ptr<Texture>& texture() const { return picture(); }
    /// The new texture is stretched to the image's size, unless the image has none yet.
    void setTexture(std::shared_ptr<Texture> texture);
    /// Takes the present texture's size.
    void readjustSize();

    TextureSmoothing smoothing() const { return pictureSmoothing(); }
    void setSmoothing(TextureSmoothing smoothing) { setPictureSmoothing(smoothing); }

    void render(Painter& painter) final;

protected:
    void onDispose() override;
};

} // namespace tarrowind
