#pragma once

#include "platform/Platform.h"
#include "platform/Settings.h"

namespace tarrowind {

/// The one platform of the page benchmarks, made by the first that runs. On real time, as the game runs, so that
/// a page's turns end at their time as well as at their steps.
inline Platform& pagePlatform()
{
    static Platform platform(Settings{.timeMode = TimeMode::Real});
    return platform;
}

} // namespace tarrowind
