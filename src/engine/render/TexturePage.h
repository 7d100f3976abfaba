#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/GpuTexture.h"

#include <functional>
#include <memory>

namespace tarrowind {

class Gpu;

/// The pixels behind a texture and its parts: in memory until they are on the GPU, then only there. Pixels that
/// are at hand go up a strip at a time in the frames before anything draws them, so that a large picture seen
/// for the first time does not stall that frame; one that is drawn sooner goes up whole at once.
class TexturePage {
public:
    TexturePage(Bitmap bitmap, bool mipMaps);
    TexturePage(int width, int height, std::function<Bitmap()> decode, bool mipMaps);
    ~TexturePage();

    int width() const { return _bitmap.width; }
    int height() const { return _bitmap.height; }

    bool isFreed() const { return !_uploaded && _bitmap.pixels.empty() && !_decode; }
    void free();

    /// Uploads the rest if need be. Null when there is nothing to draw.
    const GpuTexture* on(Gpu& gpu)
    {
        // Asked once for every quad drawn, nearly always of a page that is on the GPU, whole, already.
        if (_decode || !_bitmap.pixels.empty())
            return upload(gpu);
        return _uploaded && _uploaded->isValid() ? _uploaded.get() : nullptr;
    }

    /// Queues a page whose pixels are at hand for `uploadWaiting`. A page that goes first is simply dropped.
    static void awaitUpload(const std::shared_ptr<TexturePage>& page);
    /// Uploads strips of the queued pages for about so long on the wall, and at least one strip.
    static void uploadWaiting(Gpu& gpu, double milliseconds);
    /// Pages queued and not yet whole on a GPU, gone ones included.
    static std::size_t numWaiting();

private:
    /// What `on` does for a page that is not yet on the GPU, or not yet whole.
    const GpuTexture* upload(Gpu& gpu);
    /// The rows from `_rowsUploaded` on, at most `maxRows` of them. True once the page is whole on the GPU.
    bool uploadRows(Gpu& gpu, int maxRows);

    Bitmap _bitmap;
    std::function<Bitmap()> _decode;
    bool _mipMaps;
    std::unique_ptr<GpuTexture> _uploaded;
    /// Rows of `_uploaded` that hold their pixels; it is drawn only once they all do.
    int _rowsUploaded = 0;
};

} // namespace tarrowind
