#pragma once

#include "game/features/battle/events/BattleEndEvents.h"
#include "game/tasks/BatchCommand.h"

namespace tarrowind {

class BattleModel;

/// Shows the defeat scene while the battle is reported and unloaded, then returns to the game menu.
class BattleDefeatCommand final : public BatchCommand {
public:
    BattleDefeatCommand() : BatchCommand(SEQUENCE) {}

    void execute() override;

private:
    static constexpr double LEAST_SCENE_MILLISECONDS = 4000;

    std::shared_ptr<Task> makeWindDown() const;

    Inject<BattleModel> _battleModel{*this};
    InjectEvent<BattleDefeatEvent> _event{*this};
};

} // namespace tarrowind
