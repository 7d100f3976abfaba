#include "engine/display/Quad.h"

#include "engine/render/Painter.h"

#include <cmath>

namespace tarrowind {

Quad::Quad(double width, double height, std::uint32_t color) : _size{width, height}
{
    setColor(color);
}

void Quad::setColor(std::uint32_t color)
{
    for (Tint& corner : _corners)
        corner.color = color & Tint::WHITE;
}

void Quad::setVertexColor(Corner corner, std::uint32_t color)
{
    _corners[corner].color = color & Tint::WHITE;
}

void Quad::setVertexAlpha(Corner corner, double alpha)
{
    _corners[corner].alpha = alpha;
}

void Quad::setWidth(double width)
{
    if (_size.width == 0 && !std::isnan(width))
        _size.width = width;
    DisplayObject::setWidth(width);
}

void Quad::setHeight(double height)
{
    if (_size.height == 0 && !std::isnan(height))
        _size.height = height;
    DisplayObject::setHeight(height);
}

void Quad::render(Painter& painter)
{
    painter.fillRect(area(), _corners);
}

} // namespace tarrowind
