#include "engine/render/GpuTexture.h"

#include "engine/render/Gpu.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <atomic>

namespace tarrowind {
namespace {

/// Of a full chain of mip-maps down to a pixel.
int levelsOf(int side)
{
    int levels = 1;
    while (side >>= 1)
        ++levels;
    return levels;
}

bool isOpaque(const std::uint8_t* pixels, std::size_t numPixels)
{
    for (std::size_t at = 3; at < numPixels * Bitmap::BYTES_PER_PIXEL; at += Bitmap::BYTES_PER_PIXEL) {
        if (pixels[at] != 255)
            return false;
    }
    return true;
}

} // namespace

GpuTexture::GpuTexture(Gpu& gpu, const Bitmap& bitmap, bool mipMaps)
    : _retiredNames(gpu._retiredTextures), _width(bitmap.width), _height(bitmap.height), _hasMipMaps(mipMaps)
{
    glGenTextures(1, &_name);
    glBindTexture(GL_TEXTURE_2D, _name);
    const std::uint8_t* const pixels = bitmap.pixels.empty() ? nullptr : bitmap.pixels.data();
    if (mipMaps && _width > 0 && _height > 0) {
        // Room for every level from the start: a texture made with its first level alone is made again whole as
        // its levels come, and a software driver then keeps both, 2.35 times the pixels instead of 1.33.
        glTexStorage2D(GL_TEXTURE_2D, levelsOf(std::max(_width, _height)), GL_RGBA8, _width, _height);
        if (pixels) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
            glGenerateMipmap(GL_TEXTURE_2D);
        }
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    }
    markChanged();
    _isOpaque = pixels && isOpaque(pixels, std::size_t(_width) * _height);
}

GpuTexture::~GpuTexture()
{
    if (const auto retired = _retiredNames.lock())
        retired->push_back(_name);
}

void GpuTexture::uploadRows(const Bitmap& bitmap, int firstRow, int numRows)
{
    const std::size_t offset = std::size_t(firstRow) * bitmap.width * Bitmap::BYTES_PER_PIXEL;
    uploadRows(bitmap.pixels.data() + offset, firstRow, numRows);
}

void GpuTexture::uploadRows(const std::uint8_t* rows, int firstRow, int numRows)
{
    if (numRows <= 0)
        return;
    // Once a texel is known to show through, the rest need not be read.
    _rowsAreOpaque = _rowsAreOpaque && isOpaque(rows, std::size_t(_width) * numRows);
    glBindTexture(GL_TEXTURE_2D, _name);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, _width, numRows, GL_RGBA, GL_UNSIGNED_BYTE, rows);
}

void GpuTexture::finishUpload()
{
    if (_hasMipMaps) {
        glBindTexture(GL_TEXTURE_2D, _name);
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    markChanged();
    _isOpaque = _rowsAreOpaque;
}

void GpuTexture::markChanged()
{
    _isOpaque = false;
    // Textures may be made on the thread that opens the window, before its first frame.
    static std::atomic<std::uint32_t> lastContentId = 0;
    _contentId = ++lastContentId;
}

} // namespace tarrowind
