#include "engine/display/Image.h"

#include "engine/render/Painter.h"

namespace tarrowind {

Image::Image(std::shared_ptr<Texture> texture) : Quad(0, 0)
{
    setTexture(std::move(texture));
}

void Image::setTexture(std::shared_ptr<Texture> texture)
{
    _texture = std::move(texture);
    if (area().isEmpty())
        readjustSize();
}

void Image::readjustSize()
{
    setArea(_texture ? Size{_texture->width(), _texture->height()} : Size{});
}

void Image::render(Painter& painter)
{
    if (_texture)
        painter.drawTexture(*_texture, area(), corners(), _smoothing);
}

void Image::onDispose()
{
    _texture = nullptr;
    Quad::onDispose();
}

} // namespace tarrowind
