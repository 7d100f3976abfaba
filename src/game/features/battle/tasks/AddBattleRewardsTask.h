#pragma once

#include "game/tasks/Task.h"

namespace tarrowind {

class AdjustLocationEventsModel;
class BattleModel;

/// Gives the player what a win brings: its rewards and, the first time, the next location.
class AddBattleRewardsTask final : public Task {
public:
    void execute() override;

    /// The same, for the exit whose reply comes after a reload's popup has ended the chain that this task is a step
    /// of: the server has paid. Nothing once the battle has been unloaded, as the reload's sync brings it then.
    static void give(const BattleModel& battle, const AdjustLocationEventsModel& locationEvents);

private:
    Inject<BattleModel> _battleModel{*this};
    Inject<AdjustLocationEventsModel> _adjustLocationEvents{*this};
};

} // namespace tarrowind
