#pragma once

#include "game/tasks/BatchCommand.h"

namespace tarrowind {

/// Shows the battle loader scene, and frees the world map behind it.
class BattleLoadCommand final : public BatchCommand {
public:
    BattleLoadCommand() : BatchCommand(SEQUENCE) {}

    void execute() override;
};

} // namespace tarrowind
