#pragma once

#include "base/Bytes.h"
#include "base/Callback.h"
#include "engine/render/PictureMemory.h"
#include "engine/render/Texture.h"

#include <filesystem>
#include <string>

namespace tarrowind {

/// A PNG, JPEG or GIF on its way to becoming a texture. A plain value, so a worker may make one.
class ImageFile {
public:
    /// `InBands` decodes now too, but a large PNG whose rows are stored in order a band at a time straight into its
    /// texture's page, which the frames upload as the bands come, so that it is never whole in memory beside the GPU's
    /// copy. It is for decoding on a worker while frames are drawn; other files are decoded as `Now`.
    enum class Decoding { Now, WhenDrawn, InBands };

    /// What the platform's settings ask for. Not for workers.
    static Decoding usualDecoding();
    /// The same for a file that a worker will decode, in bands where that helps. Not for workers either.
    static Decoding usualDecodingOnWorkers();

    /// Throws `std::runtime_error` for bytes that are no image, or one over the bounds of `ImageHeader`, which
    /// are read before anything is decoded. `mipMaps` is for a page fed in bands, which is
    /// made before the texture; `toTexture` takes it from its options for the others.
    ImageFile(Bytes file, Decoding decoding, bool mipMaps = false);
    /// The same, holding the picture's share of the pictures' budget, which its texture takes over.
    ImageFile(Bytes file, Decoding decoding, bool mipMaps, PictureMemory::Charge charge);

    /// In pixels.
    int width() const { return _bitmap.width; }
    int height() const { return _bitmap.height; }

    std::shared_ptr<Texture> toTexture(TextureOptions options) &&;

private:
    /// Without pixels while `_undecoded` holds the file, or once `_page` holds them.
    Bitmap _bitmap;
    Bytes _undecoded;
    std::shared_ptr<TexturePage> _page;
    PictureMemory::Charge _charge;
};

/// Reads one image file on a worker, or shares the pixels of the same file that another holder has (see
/// `PictureCache`). Exactly one of the callbacks runs, later; `failed` gets the reason, also when the picture would
/// take the pictures' memory past its budget (`PictureMemory`), which is weighed from its header before it is
/// decoded.
void loadTexture(Owner& owner, const std::filesystem::path& file, TextureOptions options,
                 Callback<std::shared_ptr<Texture>> loaded, Callback<std::string> failed);

} // namespace tarrowind
