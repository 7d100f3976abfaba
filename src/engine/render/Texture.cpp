#include "engine/render/Texture.h"

#include "engine/render/TexturePage.h"

#include <stdexcept>

namespace tarrowind {
namespace {

std::shared_ptr<Texture> textureOfPage(const std::shared_ptr<TexturePage>& page, double scale)
{
    if (!(scale > 0))
        throw std::invalid_argument("A texture's scale must be positive");
    return make<Texture>(page, Rect{0, 0, double(page->width()), double(page->height())}, scale, true);
}

} // namespace

std::shared_ptr<Texture> Texture::fromBitmap(Bitmap bitmap, TextureOptions options)
{
    auto page = std::make_shared<TexturePage>(std::move(bitmap), options.mipMaps);
    TexturePage::awaitUpload(page);
    return textureOfPage(page, options.scale);
}

std::shared_ptr<Texture> Texture::whenDrawn(int width, int height, std::function<Bitmap()> decode,
                                            TextureOptions options)
{
    return textureOfPage(std::make_shared<TexturePage>(width, height, std::move(decode), options.mipMaps),
                         options.scale);
}

std::shared_ptr<Texture> Texture::ofPage(std::shared_ptr<TexturePage> page, double scale)
{
    return textureOfPage(page, scale);
}

std::shared_ptr<Texture> Texture::fromTexture(const Texture& parent, const Rect& region)
{
    const Matrix toPage{parent._scale, 0, 0, parent._scale, parent._pixelRegion.x, parent._pixelRegion.y};
    return make<Texture>(parent._page, toPage.apply(region), parent._scale, false);
}

Texture::Texture(std::shared_ptr<TexturePage> page, const Rect& pixelRegion, double scale, bool ownsPage)
    : _page(std::move(page)), _pixelRegion(pixelRegion), _scale(scale), _ownsPage(ownsPage)
{
    if (isDrawable())
        _coordinates = Matrix{.a = 1.0 / _page->width(), .d = 1.0 / _page->height()}.apply(pixelRegion);
}

bool Texture::isDrawable() const
{
    return _page && !_page->isFreed();
}

void Texture::onDispose()
{
    if (_ownsPage)
        _page->free();
    _page = nullptr;
    Object::onDispose();
}

} // namespace tarrowind
