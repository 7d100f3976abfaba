#pragma once

#include "base/Bytes.h"
#include "base/Callback.h"
#include "engine/render/Texture.h"

#include <filesystem>
#include <string>

namespace tarrowind {

/// A PNG, JPEG or GIF on its way to becoming a texture. A plain value, so a worker may make one.
class ImageFile {
public:
    enum class Decoding { Now, WhenDrawn };

    /// What the platform's settings ask for. Not for workers.
    static Decoding usualDecoding();

    /// Throws `std::runtime_error` for bytes that are no image.
    ImageFile(Bytes file, Decoding decoding);

    /// In pixels.
    int width() const { return _bitmap.width; }
    int height() const { return _bitmap.height; }

    std::shared_ptr<Texture> toTexture(TextureOptions options) &&;

private:
    /// Without pixels while `_undecoded` holds the file.
    Bitmap _bitmap;
    Bytes _undecoded;
};

/// Reads one image file on a worker. Exactly one of the callbacks runs, later; `failed` gets the reason.
void loadTexture(Owner& owner, const std::filesystem::path& file, TextureOptions options,
                 Callback<std::shared_ptr<Texture>> loaded, Callback<std::string> failed);

} // namespace tarrowind
