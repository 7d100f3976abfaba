#pragma once

#include "base/Bytes.h"
#include "base/Object.h"
#include "base/Signal.h"
#include "engine/assets/AtlasMemory.h"
#include "engine/movies/LibraryMemory.h"

#include <string>

namespace tarrowind {

class MovieLibrary;

/// Turns the bytes of one archive into an animation library, on a worker.
class AnimationLibraryLoader final : public Object {
public:
    /// In place of the callback, with the reason.
    Signal<std::string> failed;

    /// A `textureScale` of -1 takes the archive's own. The library counts against what one load may take of the
    /// libraries' and the atlases' budgets as a part of the loads given.
    void load(Callback<std::shared_ptr<MovieLibrary>> callback, Bytes bytes, double textureScale = -1,
              std::shared_ptr<LibraryMemory::Load> libraries = nullptr,
              std::shared_ptr<AtlasMemory::Load> atlases = nullptr);
};

} // namespace tarrowind
