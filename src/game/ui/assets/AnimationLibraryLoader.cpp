#include "game/ui/assets/AnimationLibraryLoader.h"

#include "engine/movies/LibraryArchive.h"
#include "engine/movies/MovieLibrary.h"
#include "platform/Platform.h"
#include "platform/Workers.h"

namespace tarrowind {

void AnimationLibraryLoader::load(Callback<std::shared_ptr<MovieLibrary>> callback, Bytes bytes, double textureScale)
{
    Platform::current().workers().run(
        *this,
        [bytes = std::move(bytes), textureScale, decoding = ImageFile::usualDecodingOnWorkers()]() mutable {
            return LibraryArchive::read(std::move(bytes), textureScale, decoding);
        },
        [callback](LibraryArchive& archive) { callback(make<MovieLibrary>(std::move(archive))); },
        [this](const std::string& reason) { failed.dispatch(reason); });
}

} // namespace tarrowind
