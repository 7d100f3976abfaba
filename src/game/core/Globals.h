#pragma once

#include <utility>

namespace tarrowind {

namespace detail {
void atReset(void (*destroy)());
}

/// The game's one `T`, made when first asked for. Class-wide state lives in these, never in plain
/// statics, so that a game can end and another start in the same process.
template <class T>
T& global()
{
    static T* instance = nullptr;
    if (!instance) {
        instance = new T();
        detail::atReset([] { delete std::exchange(instance, nullptr); });
    }
    return *instance;
}

/// Destroys them all, the newest first.
void resetGlobals();

} // namespace tarrowind
