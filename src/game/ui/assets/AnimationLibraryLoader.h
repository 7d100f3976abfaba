#pragma once

#include "base/Bytes.h"
#include "base/Object.h"
#include "base/Signal.h"

#include <string>

namespace tarrowind {

class MovieLibrary;

/// Turns the bytes of one archive into an animation library, on a worker.
class AnimationLibraryLoader final : public Object {
public:
    /// In place of the callback, with the reason.
    Signal<std::string> failed;

    /// A `textureScale` of -1 takes the archive's own.
    void load(Callback<std::shared_ptr<MovieLibrary>> callback, Bytes bytes, double textureScale = -1);
};

} // namespace tarrowind
