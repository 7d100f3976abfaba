/*
 * Keeps a rectangle's size and four corner tints, the top left one apart from the other three, and
 * hands them to the painter. Each setter of a colour or opacity ends by comparing the four again,
 * so the flag for an even tint agrees with them.
 */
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
    // The mask drops all but the 24 colour bits, so 0xFF112233 is kept as 0x112233; opacities stay
    // as they are.
    _tint.color = color & Tint::WHITE;
    for (Tint& corner : _otherCorners)
        corner.color = color & Tint::WHITE;
    updateIsEvenlyTinted();
}

void Quad::setVertexColor(Corner corner, std::uint32_t color)
{
    (corner == TopLeft ? _tint : other(corner)).color = color & Tint::WHITE;
    updateIsEvenlyTinted();
}

void Quad::setVertexAlpha(Corner corner, double alpha)
{
    (corner == TopLeft ? _tint : other(corner)).alpha = alpha;
    updateIsEvenlyTinted();
}

void Quad::updateIsEvenlyTinted()
{
    // As the painter compares them: a corner whose opacity is not a number is like no other.
    _isEvenlyTinted = std::ranges::all_of(_otherCorners, [&](const Tint& corner) { return corner == _tint; });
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
    painter.fillRect(area(), corners());
}

} // namespace tarrowind
