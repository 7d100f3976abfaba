#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/display/Tint.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <array>

namespace tarrowind {

/// A coloured rectangle. Each corner may have its own colour and opacity, which makes a gradient.
class Quad : public DisplayObject {
public:
    enum Corner { TopLeft, TopRight, BottomLeft, BottomRight };

    Quad(double width, double height, std::uint32_t color = Tint::WHITE);

    std::uint32_t color() const { return _tint.color; }
    void setColor(std::uint32_t color);

    std::uint32_t vertexColor(Corner corner) const { return corner == TopLeft ? _tint.color : other(corner).color; }
    void setVertexColor(Corner corner, std::uint32_t color);
    double vertexAlpha(Corner corner) const { return corner == TopLeft ? _tint.alpha : other(corner).alpha; }
    void setVertexAlpha(Corner corner, double alpha);

    /// A quad of no size has nothing to scale, so it takes the size itself.
    void setWidth(double width) override;
    void setHeight(double height) override;

    void render(Painter& painter) override;

protected:
    Rect localBounds() const override { return area(); }

    Rect area() const { return {0, 0, _size.width, _size.height}; }
    void setArea(Size size) { _size = size; }
    /// Top left, top right, bottom left, bottom right.
    std::array<Tint, 4> corners() const { return {_tint, _otherCorners[0], _otherCorners[1], _otherCorners[2]}; }
    /// Every corner's tint, while the quad is evenly tinted.
    const Tint& tint() const { return _tint; }
    bool isEvenlyTinted() const { return _isEvenlyTinted; }

    /// An image's texture, which a plain quad has none of; kept here so that drawing an image reads one line.
    const std::shared_ptr<Texture>& picture() const { return _picture; }
    void setPicture(std::shared_ptr<Texture> texture) { _picture = std::move(texture); }
    TextureSmoothing pictureSmoothing() const { return _smoothing; }
    void setPictureSmoothing(TextureSmoothing smoothing) { _smoothing = smoothing; }

private:
    friend class Painter;

    Tint& other(Corner corner) { return _otherCorners[corner - 1]; }
    const Tint& other(Corner corner) const { return _otherCorners[corner - 1]; }
    void updateIsEvenlyTinted();

    // What drawing an evenly tinted image reads, in the cache line after the display object's own.
    std::shared_ptr<Texture> _picture;
    Size _size;
    /// The top left corner's.
    Tint _tint;
    TextureSmoothing _smoothing = TextureSmoothing::Bilinear;
    bool _isEvenlyTinted = true;

    /// Top right, bottom left, bottom right.
    std::array<Tint, 3> _otherCorners;
};

} // namespace tarrowind
