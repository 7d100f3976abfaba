/*
 * Draws a texture as a three by three grid in which the outer slices keep a given scale and the
 * middle takes up the rest. Setting a width or height changes the stored size and leaves the scale
 * alone, and each render works out the cuts anew from that size, the grid and the subclass's end
 * scale. A three-part image is the same grid with the outer slices of one axis empty.
 */
#include "engine/display/SlicedImage.h"

#include "engine/render/Painter.h"

#include <algorithm>
#include <cmath>

namespace tarrowind {

namespace {

/// Where the three slices along one axis begin and end, in the texture and in the image.
struct Cuts {
    std::array<double, 4> source;
    std::array<double, 4> target;
};

Cuts cutsAlong(double textureSize, double middleStart, double middleEnd, double size, double endScale)
{
    // The cuts are forced into order within the texture, so a grid that reaches past its edge
    // gives an empty slice, not a negative one.
    const double first = std::clamp(middleStart, 0.0, textureSize);
    const double second = std::clamp(middleEnd, first, textureSize);
    const double last = textureSize - second;
    // Ends that would overlap share the size in proportion and leave no middle: ends of 10 and 30
    // in a size of 20 get a scale of 0.5 and take 5 and 15.
    if ((first + last) * endScale > size)
        endScale = size / (first + last);
    return {{0, first, second, textureSize}, {0, first * endScale, size - last * endScale, size}};
}

Rect gridOf(const Scale3Textures& textures)
{
    if (!textures.texture)
        return {};
    if (textures.direction == Scale3Textures::Direction::Horizontal)
        return {textures.firstRegionSize, 0, textures.secondRegionSize, textures.texture->height()};
    return {0, textures.firstRegionSize, textures.texture->width(), textures.secondRegionSize};
}

double unscaledExtent(double extent, double scale)
{
    // The object's scale applies on top of the stored size, so it is divided out: 100 at a scale
    // of -2 is stored as 50.
    return std::max(0.0, scale == 0 ? extent : extent / std::abs(scale));
}

} // namespace

SlicedImage::SlicedImage(std::shared_ptr<Texture> texture, const Rect& grid, double textureScale)
    : _texture(std::move(texture)), _grid(grid)
{
    if (_texture)
        _size = {_texture->width() * textureScale, _texture->height() * textureScale};
}

void SlicedImage::setWidth(double width)
{
    if (!std::isnan(width))
        _size.width = unscaledExtent(width, scaleX());
}

void SlicedImage::setHeight(double height)
{
    if (!std::isnan(height))
        _size.height = unscaledExtent(height, scaleY());
}

void SlicedImage::render(Painter& painter)
{
    if (!_texture || _texture->width() <= 0 || _texture->height() <= 0)
        return;

    const Cuts across = cutsAlong(_texture->width(), _grid.x, _grid.right(), _size.width, endScale());
    const Cuts down = cutsAlong(_texture->height(), _grid.y, _grid.bottom(), _size.height, endScale());
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const auto& xs, const auto& ys) {
                return Rect{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            };
            if (const Rect area = cell(across.target, down.target); !area.isEmpty())
                painter.drawTexturePart(*_texture, cell(across.source, down.source), area, {_color});
        }
    }
}

void SlicedImage::onDispose()
{
    _texture = nullptr;
    DisplayObject::onDispose();
}

Scale9Image::Scale9Image(const Scale9Textures& textures, double textureScale)
    : SlicedImage(textures.texture, textures.grid, textureScale), _textureScale(textureScale)
{
}

Scale3Image::Scale3Image(const Scale3Textures& textures, double textureScale)
    : SlicedImage(textures.texture, gridOf(textures), textureScale), _direction(textures.direction)
{
}

double Scale3Image::endScale() const
{
    // The thickness sets the scale: a horizontal image 40 high with a texture 20 high draws its
    // ends at 2.
    const Rect own = localBounds();
    return _direction == Scale3Textures::Direction::Horizontal ? own.height / texture()->height()
                                                               : own.width / texture()->width();
}

} // namespace tarrowind
