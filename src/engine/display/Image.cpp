/*
 * Shows a texture through the picture and area kept by `Quad`, taking the texture's size by itself
 * only while the area is empty.
 */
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
    // The picture must be in place first, because `readjustSize()` reads its size.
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
    painter.drawImage(*this);
}

void Image::onDispose()
{
    setPicture(nullptr);
    Quad::onDispose();
}

} // namespace tarrowind
