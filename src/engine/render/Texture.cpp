/*
 * Makes textures over pages of pixels, and decides what goes when one is disposed. A whole texture
 * creates a `Hold` on its page, and parts cut from it share that same `Hold`, so clearing the page
 * there reaches them all at once. The pixels themselves stay in the page, which uploads them.
 */
#include "engine/render/Texture.h"

#include "engine/render/TexturePage.h"

#include <stdexcept>

namespace tarrowind {
namespace {

std::shared_ptr<Texture> textureOfPage(const std::shared_ptr<TexturePage>& page, double scale,
                                       Texture::Holding holding = Texture::Holding::OwnsPixels)
{
    // Written so that NaN is refused as well.
    if (!(scale > 0))
        throw std::invalid_argument("A texture's scale must be positive");
    return make<Texture>(std::make_shared<Texture::Hold>(page),
                         Rect{0, 0, double(page->width()), double(page->height())}, scale, holding);
}

} // namespace

std::shared_ptr<Texture> Texture::fromBitmap(Bitmap bitmap, TextureOptions options)
{
    auto page = std::make_shared<TexturePage>(std::move(bitmap), options.mipMaps);
    // The queue keeps only a weak reference, so a texture dropped before its upload is not kept
    // alive by it.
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

std::shared_ptr<Texture> Texture::sharing(const std::weak_ptr<TexturePage>& pixels, double scale)
{
    const auto page = pixels.lock();
    if (!page || page->isFreed())
        return nullptr;
    return textureOfPage(page, scale, Holding::SharesPixels);
}

std::shared_ptr<Texture> Texture::fromTexture(const Texture& parent, const Rect& region)
{
    // From the parent's points to the page's pixels. With scale 2 and a parent at pixel (10, 20),
    // a region at (3, 4) of 5 by 6 points becomes (16, 28) of 10 by 12 pixels.
    const Matrix toPage{parent._scale, 0, 0, parent._scale, parent._pixelRegion.x, parent._pixelRegion.y};
    return make<Texture>(parent._hold, toPage.apply(region), parent._scale, Holding::Part);
}

Texture::Texture(std::shared_ptr<Hold> hold, const Rect& pixelRegion, double scale, Holding holding)
    : _hold(std::move(hold)), _pixelRegion(pixelRegion), _scale(scale), _holding(holding)
{
    // A part cut from a disposed parent has no page to measure by, and keeps empty coordinates.
    if (isDrawable())
        _coordinates = Matrix{.a = 1.0 / page()->width(), .d = 1.0 / page()->height()}.apply(pixelRegion);
}

bool Texture::isDrawable() const
{
    return page() && !page()->isFreed();
}

void Texture::onDispose()
{
    // Freed before the hold is cleared, as `page()` goes through the hold.
    if (_holding == Holding::OwnsPixels && page())
        page()->free();
    if (_hold && _holding != Holding::Part)
        _hold->page = nullptr;
    _hold = nullptr;
    Object::onDispose();
}

} // namespace tarrowind
