#pragma once

#include "game/tasks/BatchCommand.h"

namespace tarrowind {

/// Opens the game menu, or takes the player back into a battle that was left unfinished.
class TransferToStartSceneCommand final : public BatchCommand {
public:
    TransferToStartSceneCommand() : BatchCommand(SEQUENCE, "TransferToStartSceneCommand") {}

    void execute() override;

private:
    void addGameMenuTasks();
};

} // namespace tarrowind
