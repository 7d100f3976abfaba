#pragma once

#include "game/events/BattleResultEvents.h"
#include "game/tasks/BatchCommand.h"

namespace tarrowind {

/// Leaves the victory scene for the game menu, which then looks for a level-up.
class BattleExitCommand final : public BatchCommand {
public:
    BattleExitCommand() : BatchCommand(SEQUENCE) {}

    void execute() override;

private:
    InjectEvent<ExitBattleEvent> _event{*this};
};

} // namespace tarrowind
