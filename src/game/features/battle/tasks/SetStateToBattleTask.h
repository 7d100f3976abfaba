#pragma once

#include "game/tasks/Task.h"

namespace tarrowind {

class BattleService;

/// Lets a paused fight run. A battle in any other state is left alone.
class SetStateToBattleTask final : public Task {
public:
    void execute() override;

private:
    Inject<BattleService> _battleService{*this};
};

} // namespace tarrowind
