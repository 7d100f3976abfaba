#pragma once

#include "game/tasks/BatchCommand.h"

namespace tarrowind {

/// Runs one attempt to link the account to the game services, unless one is under way.
class GameServicesController final : public BatchCommand {
public:
    GameServicesController() : BatchCommand(SEQUENCE, "GameServicesController") {}

    void execute() override;
};

} // namespace tarrowind
