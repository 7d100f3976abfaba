#pragma once

#include "game/events/BattleResultEvents.h"
#include "game/events/PvPEvents.h"
#include "game/tasks/BatchCommand.h"

namespace tarrowind {

class BattleModel;

/// Reports a PvP win and pays it. The reply chooses the end scene.
class PVPWinCommand final : public BatchCommand {
public:
    PVPWinCommand() : BatchCommand(SEQUENCE) {}

    void execute() override;

private:
    Inject<BattleModel> _battleModel{*this};
};

/// Shows the end scene of a won PvP battle, and returns to the game menu when the player leaves it.
class PVPEndSceneCommand final : public BatchCommand {
public:
    PVPEndSceneCommand() : BatchCommand(SEQUENCE) {}

    void execute() override;

private:
    Inject<BattleModel> _battleModel{*this};
    InjectEvent<PvPEvent> _event{*this};
};

/// After a conflict, enters the location again with the currency that the conflict names.
class PVPTryAgainCommand final : public BatchCommand {
public:
    PVPTryAgainCommand() : BatchCommand(SEQUENCE) {}

    void execute() override;

private:
    InjectEvent<BattlePvPEndSceneEvent> _event{*this};
};

} // namespace tarrowind
