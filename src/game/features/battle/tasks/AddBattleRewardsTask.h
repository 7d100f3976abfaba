#pragma once

#include "game/tasks/Task.h"

namespace tarrowind {

class AdjustLocationEventsModel;
class BattleModel;

/// Gives the player what a win brings: its rewards and, the first time, the next location.
class AddBattleRewardsTask final : public Task {
public:
    void execute() override;

private:
    void recordFirstWin();

    Inject<BattleModel> _battleModel{*this};
    Inject<AdjustLocationEventsModel> _adjustLocationEvents{*this};
};

} // namespace tarrowind
