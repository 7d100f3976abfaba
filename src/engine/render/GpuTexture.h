#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"

#include <memory>
#include <vector>

namespace tarrowind {

class Gpu;

/// A GL texture. It may outlive its `Gpu`, and is then no longer valid.
class GpuTexture {
public:
    /// A bitmap without pixels gives a texture to draw into.
    GpuTexture(Gpu& gpu, const Bitmap& bitmap, bool mipMaps = false);
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;
    ~GpuTexture();

    bool isValid() const { return !_retiredNames.expired(); }
    unsigned name() const { return _name; }
    int width() const { return _width; }
    int height() const { return _height; }

    TextureBinding binding(TextureSmoothing smoothing = TextureSmoothing::Bilinear) const
    {
        const bool lacksMipMaps = smoothing == TextureSmoothing::Trilinear && !_hasMipMaps;
        return {_name, _contentId, lacksMipMaps ? TextureSmoothing::Bilinear : smoothing, _isOpaque};
    }

    /// Must follow every drawing into it. A texture drawn into is never taken for opaque.
    void markChanged();

    /// Fills rows of a texture made without pixels from those of `bitmap`, which has its size.
    void uploadRows(const Bitmap& bitmap, int firstRow, int numRows);
    /// The same from rows of the texture's width that lie elsewhere.
    void uploadRows(const std::uint8_t* rows, int firstRow, int numRows);
    /// After the last rows: makes the mip-maps and a new content id.
    void finishUpload();

private:
    /// Where the name goes for deletion, which has to wait for the lists that may still hold it.
    std::weak_ptr<std::vector<unsigned>> _retiredNames;
    unsigned _name = 0;
    std::uint32_t _contentId = 0;
    int _width;
    int _height;
    bool _hasMipMaps;
    /// Of the rows uploaded so far: whether all their alpha is full.
    bool _rowsAreOpaque = true;
    bool _isOpaque = false;
};

} // namespace tarrowind
