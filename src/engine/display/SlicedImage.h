#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/display/Tint.h"
#include "engine/render/Texture.h"

namespace tarrowind {

/// A texture with the centre rectangle (in its points) that stretches.
struct Scale9Textures {
    std::shared_ptr<Texture> texture;
    Rect grid;
};

/// A texture cut in three: the first region and the rest keep their shape, the second stretches.
struct Scale3Textures {
    enum class Direction { Horizontal, Vertical };

    std::shared_ptr<Texture> texture;
    double firstRegionSize = 0;
    double secondRegionSize = 0;
    Direction direction = Direction::Horizontal;
};

/// An image that is resized by stretching its middle. It starts at its texture's size; ends that don't
/// fit are squeezed.
class SlicedImage : public DisplayObject {
public:
    void setWidth(double width) override;
    void setHeight(double height) override;

    std::uint32_t color() const { return _color; }
    void setColor(std::uint32_t color) { _color = color & Tint::WHITE; }

    const std::shared_ptr<Texture>& texture() const { return _texture; }

    void render(Painter& painter) override;

protected:
    SlicedImage(std::shared_ptr<Texture> texture, const Rect& grid, double textureScale);

    /// How much larger than in the texture the ends are drawn. The image has a texture with an area.
    virtual double endScale() const = 0;

    Rect localBounds() const override { return {0, 0, _size.width, _size.height}; }
    void onDispose() override;

private:
    std::shared_ptr<Texture> _texture;
    Rect _grid;
    Size _size;
    std::uint32_t _color = Tint::WHITE;
};

/// Nine slices: the corners keep their size.
class Scale9Image : public SlicedImage {
public:
    explicit Scale9Image(const Scale9Textures& textures, double textureScale = 1);

private:
    double endScale() const override { return _textureScale; }

    double _textureScale;
};

/// Three slices: the ends keep their proportions as the image grows thicker.
class Scale3Image : public SlicedImage {
public:
    explicit Scale3Image(const Scale3Textures& textures, double textureScale = 1);

private:
    double endScale() const override;

    Scale3Textures::Direction _direction;
};

} // namespace tarrowind
