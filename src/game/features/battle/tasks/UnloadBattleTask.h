#pragma once

#include "game/tasks/Task.h"

namespace tarrowind {

class BattleModel;
class BattleService;

/// Releases the battle with its sounds and assets. It does no harm when there is none.
class UnloadBattleTask final : public Task {
public:
    void execute() override;

private:
    Inject<BattleModel> _battleModel{*this};
    Inject<BattleService> _battleService{*this};
};

} // namespace tarrowind
