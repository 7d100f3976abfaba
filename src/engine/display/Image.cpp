#include "engine/display/Image.h"

#include "engine/render/Painter.h"

namespace tarrowind {

Image::Image(std::shared_ptr<Texture> texture) : Quad(0, 0)
{
    _isImage = true;
    setTexture(std::move(texture));
}

void Image::setTexture(std::shared_ptr<Texture> texture)
{
    setPicture(std::move(texture));
    if (area().isEmpty())
        readjustSize();
}

void Image::readjustSize()
{
    const auto& texture = picture();
    setArea(texture ? Size{texture->width(), texture->height()} : Size{});
}

void Image::render(Painter& painter)
{
    const Texture* texture = picture().get();
    if (!texture)
        return;
    if (isEvenlyTinted())
        painter.drawTexture(*texture, area(), tint(), pictureSmoothing());
    else
        painter.drawTexture(*texture, area(), corners(), pictureSmoothing());
}

void Image::onDispose()
{
    setPicture(nullptr);
    Quad::onDispose();
}

} // namespace tarrowind
