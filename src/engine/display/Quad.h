#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/display/Tint.h"

#include <array>

namespace tarrowind {

/// A coloured rectangle. Each corner may have its own colour and opacity, which makes a gradient.
class Quad : public DisplayObject {
public:
    enum Corner { TopLeft, TopRight, BottomLeft, BottomRight };

    Quad(double width, double height, std::uint32_t color = Tint::WHITE);

    std::uint32_t color() const { return _corners[TopLeft].color; }
    void setColor(std::uint32_t color);

    std::uint32_t vertexColor(Corner corner) const { return _corners[corner].color; }
    void setVertexColor(Corner corner, std::uint32_t color);
    double vertexAlpha(Corner corner) const { return _corners[corner].alpha; }
    void setVertexAlpha(Corner corner, double alpha);

    /// A quad of no size has nothing to scale, so it takes the size itself.
    void setWidth(double width) override;
    void setHeight(double height) override;

    void render(Painter& painter) override;

protected:
    Rect localBounds() const override { return area(); }

    Rect area() const { return {0, 0, _size.width, _size.height}; }
    void setArea(Size size) { _size = size; }
    const std::array<Tint, 4>& corners() const { return _corners; }

private:
    Size _size;
    std::array<Tint, 4> _corners;
};

} // namespace tarrowind
