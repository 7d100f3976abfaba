#pragma once

#include "support/driver/Driver.h"

namespace tarrowind {

/// Enough for a queue of requests that each run into their time-out.
inline constexpr double LONGEST_WAIT = 120'000;

/// One stretch of a new player's first session. It starts on the map, and may end anywhere.
struct RoadStep {
    std::string name;
    std::function<void(Driver&)> play;
    /// After an interruption: whether the game remembers the step as done, or it must be played again.
    std::function<bool(Driver&)> isDone;
    /// On a later attempt, before the way to the map: goes on with what the interruption left half done, such as a
    /// fight that the game has resumed. May be empty.
    std::function<void(Driver&)> takeUp;
};

/// What follows the name popup: three locations, a team change, a gesture, a tarot card, a timed location and a
/// restart, all by touch.
const std::vector<RoadStep>& mainRoad();

} // namespace tarrowind
