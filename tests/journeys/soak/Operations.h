#pragma once

#include "journeys/soak/MainRoad.h"
#include "support/driver/SessionSteps.h"

namespace tarrowind {

/// One of the operations that the features send to the server, played by touch from the map on a "mid" account.
struct Operation {
    RoadStep step;
    /// Makes the "mid" account and the server ready for it, before the first start. May be empty.
    std::function<void(Driver&)> prepare;
};

/// Each operation once; each call makes them anew, as a step remembers what it found at its start.
std::vector<Operation> everyOperation();

/// The names of `everyOperation()`, in its order.
std::vector<std::string> operationNames();

/// The operation of that name.
Operation operationNamed(const std::string& name);

/// Installs the operation's account on the device, for the first start of a walk.
void installFor(Driver& game, const Operation& operation);

} // namespace tarrowind
