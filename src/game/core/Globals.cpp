#include "game/core/Globals.h"

#include "base/Object.h"

#include <vector>

namespace tarrowind {

namespace {

std::vector<void (*)()>& globalDestructors()
{
    static auto* const destructors = new std::vector<void (*)()>;
    return *destructors;
}

} // namespace

void detail::atReset(void (*destroy)())
{
    globalDestructors().push_back(destroy);
}

void resetGlobals()
{
    // What is freed on the way may ask for a global again.
    auto& destructors = globalDestructors();
    for (freeReleased(); !destructors.empty(); freeReleased()) {
        const auto destroy = destructors.back();
        destructors.pop_back();
        destroy();
    }
}

} // namespace tarrowind
