#pragma once

#include "game/tasks/BatchCommand.h"

namespace tarrowind {

class BattleModel;

/// Fights the won battle again, straight from the victory scene. Only the enemies are loaded anew.
class RepeatBattleCommand final : public BatchCommand {
public:
    RepeatBattleCommand() : BatchCommand(SEQUENCE) {}

    void execute() override;

private:
    Inject<BattleModel> _battleModel{*this};
};

} // namespace tarrowind
