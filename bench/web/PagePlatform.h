#pragma once

#include "platform/Platform.h"
#include "platform/Settings.h"

namespace tarrowind {

/// The one platform of the page benchmarks, made by the first that runs. On real time, as the game runs.
inline Platform& pagePlatform()
{
    static Platform platform(Settings{.timeMode = TimeMode::Real});
    return platform;
}

} // namespace tarrowind
