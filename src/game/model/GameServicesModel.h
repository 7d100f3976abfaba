#pragma once

#include "engine/context/Actor.h"

namespace tarrowind {

/// The player's sign-in with the platform's game services.
class GameServicesModel : public Actor {
public:
    /// Absent while not signed in.
    std::optional<std::string> gameServiceId() const { return std::nullopt; }
};

} // namespace tarrowind
