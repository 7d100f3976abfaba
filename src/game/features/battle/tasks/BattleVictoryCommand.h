#pragma once

#include "game/tasks/BatchCommand.h"

namespace tarrowind {

class BattleModel;

/// Reports a win, pays it and shows the victory scene. The battle stays loaded, for a repeat.
class BattleVictoryCommand final : public BatchCommand {
public:
    BattleVictoryCommand() : BatchCommand(SEQUENCE) {}

    void execute() override;

private:
    Inject<BattleModel> _battleModel{*this};
};

} // namespace tarrowind
