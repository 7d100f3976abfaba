#pragma once

#include "engine/render/Bitmap.h"

#include <functional>
#include <memory>

namespace tarrowind {

class Gpu;
class GpuTexture;

/// The pixels behind a texture and its parts: in memory until they are first drawn, then only on the GPU.
class TexturePage {
public:
    TexturePage(Bitmap bitmap, bool mipMaps);
    TexturePage(int width, int height, std::function<Bitmap()> decode, bool mipMaps);
    ~TexturePage();

    int width() const { return _bitmap.width; }
    int height() const { return _bitmap.height; }

    bool isFreed() const { return !_uploaded && _bitmap.pixels.empty() && !_decode; }
    void free();

    /// Uploads if need be. Null when there is nothing to draw.
    const GpuTexture* on(Gpu& gpu);

private:
    Bitmap _bitmap;
    std::function<Bitmap()> _decode;
    bool _mipMaps;
    std::unique_ptr<GpuTexture> _uploaded;
};

} // namespace tarrowind
