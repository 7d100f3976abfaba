#pragma once

#include "game/tasks/Task.h"

namespace tarrowind {

/// Frees all that a battle has loaded. Not built yet, and no battle can be entered.
class UnloadBattleTask final : public Task {
public:
    void execute() override {}
};

} // namespace tarrowind
