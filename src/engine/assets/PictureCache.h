#pragma once

#include "engine/render/Texture.h"

#include <filesystem>
#include <memory>

namespace tarrowind {

/// One decoded copy of each picture file for all that show it: every image loader, and the asset managers' pictures
/// of their own. Each holder has a texture of its own over the shared pixels, so that disposing it frees its hold and
/// nothing of the others'; the pixels go with the last. The cache keeps nothing alive itself. For the game thread.
class PictureCache {
public:
    /// A texture of the caller's own over the file's pixels, or null when nobody holds them.
    static std::shared_ptr<Texture> find(const std::filesystem::path& file, const TextureOptions& options);
    /// Remembers the pixels of a whole texture just made from the file, and gives one of the caller's own over them.
    static std::shared_ptr<Texture> keep(const std::filesystem::path& file, const TextureOptions& options,
                                         const std::shared_ptr<Texture>& made);

    /// Pictures whose pixels somebody holds, for tests.
    static std::size_t numHeld();
    /// Pictures decoded since the process started, for tests.
    static std::size_t numDecoded();
};

} // namespace tarrowind
