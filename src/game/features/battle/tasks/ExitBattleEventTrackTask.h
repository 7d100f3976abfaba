#pragma once

#include "game/tasks/Task.h"

namespace tarrowind {

/// Sends the usage event of a battle's end. It sends nothing yet.
class ExitBattleEventTrackTask final : public Task {
public:
    explicit ExitBattleEventTrackTask(bool /*isWin*/) {}

    void execute() override {}
};

} // namespace tarrowind
