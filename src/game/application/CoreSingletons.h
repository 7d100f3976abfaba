#pragma once

#include "base/Object.h"

#include <vector>

namespace tarrowind {

/// The device facts and the process-wide singletons, for as long as a game runs. With them goes all
/// class-wide state.
class CoreSingletons {
public:
    /// Takes the full-screen size in pixels.
    CoreSingletons(double screenWidth, double screenHeight);
    CoreSingletons(const CoreSingletons&) = delete;
    ~CoreSingletons();

private:
    std::vector<std::shared_ptr<Object>> _singletons;
};

} // namespace tarrowind
