#include "engine/render/TexturePage.h"

#include "engine/render/GpuTexture.h"

#include <stdexcept>

namespace tarrowind {

TexturePage::TexturePage(Bitmap bitmap, bool mipMaps) : _bitmap(std::move(bitmap)), _mipMaps(mipMaps)
{
    const bool isWhole = width() >= 0 && height() >= 0 &&
                         _bitmap.pixels.size() == std::size_t(width()) * height() * Bitmap::BYTES_PER_PIXEL;
    if (!isWhole)
        throw std::invalid_argument("A bitmap's pixels don't match its size");
}

TexturePage::TexturePage(int width, int height, std::function<Bitmap()> decode, bool mipMaps)
    : _bitmap{.width = width, .height = height}, _decode(std::move(decode)), _mipMaps(mipMaps)
{
}

TexturePage::~TexturePage() = default;

void TexturePage::free()
{
    _bitmap.pixels = std::vector<std::uint8_t>();
    _decode = nullptr;
    _uploaded = nullptr;
}

const GpuTexture* TexturePage::on(Gpu& gpu)
{
    if (_decode)
        _bitmap = std::exchange(_decode, nullptr)();
    if (!_bitmap.pixels.empty()) {
        _uploaded = std::make_unique<GpuTexture>(gpu, _bitmap, _mipMaps);
        _bitmap.pixels = std::vector<std::uint8_t>();
    }
    return _uploaded && _uploaded->isValid() ? _uploaded.get() : nullptr;
}

} // namespace tarrowind
