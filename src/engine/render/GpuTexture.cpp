#include "engine/render/GpuTexture.h"

#include "engine/render/Gpu.h"

#include <GLES3/gl3.h>

namespace tarrowind {

GpuTexture::GpuTexture(Gpu& gpu, const Bitmap& bitmap, bool mipMaps)
    : _retiredNames(gpu._retiredTextures), _width(bitmap.width), _height(bitmap.height), _hasMipMaps(mipMaps)
{
    glGenTextures(1, &_name);
    glBindTexture(GL_TEXTURE_2D, _name);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.empty() ? nullptr : bitmap.pixels.data());
    if (mipMaps)
        glGenerateMipmap(GL_TEXTURE_2D);
    markChanged();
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
}

void GpuTexture::markChanged()
{
    static std::uint32_t lastContentId = 0;
    _contentId = ++lastContentId;
}

} // namespace tarrowind
