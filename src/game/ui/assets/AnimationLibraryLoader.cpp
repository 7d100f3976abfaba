/*
 * Reads an archive on a worker, then either hands the finished library to the callback or
 * dispatches `failed`.
 */
#include "game/ui/assets/AnimationLibraryLoader.h"

#include "engine/movies/LibraryArchive.h"
#include "engine/movies/MovieLibrary.h"
#include "platform/Platform.h"
#include "platform/Workers.h"

namespace tarrowind {

void AnimationLibraryLoader::load(Callback<std::shared_ptr<MovieLibrary>> callback, Bytes bytes, double textureScale,
                                  std::shared_ptr<LibraryMemory::Load> libraries,
                                  std::shared_ptr<AtlasMemory::Load> atlases)
{
    // The decoding is chosen while the lambda is being made, on the calling thread, before the job
    // runs.
    Platform::current().workers().run(
        *this,
        [bytes = std::move(bytes), textureScale, decoding = ImageFile::usualDecodingOnWorkers(),
         libraries = std::move(libraries), atlases = std::move(atlases)]() mutable {
            // Moves the captures out, which is why the lambda is mutable and can do its work only
            // once.
            return LibraryArchive::read(std::move(bytes), textureScale, decoding, std::move(libraries),
                                        std::move(atlases));
        },
        [callback](LibraryArchive& archive) { callback(make<MovieLibrary>(std::move(archive))); },
        [this](const std::string& reason) { failed.dispatch(reason); });
}

} // namespace tarrowind
