#pragma once

#include "base/Object.h"

namespace tarrowind {

/// When to ask the player to rate the game. Not built yet: the player is never asked.
class AppRatingModel : public Object {
public:
    void init() {}
};

} // namespace tarrowind
