#pragma once

#include "game/tasks/BatchCommand.h"

namespace tarrowind {

class BattleModel;

/// Opens the game menu, or takes the player back into a battle that was left unfinished.
class TransferToStartSceneCommand final : public BatchCommand {
public:
    TransferToStartSceneCommand() : BatchCommand(SEQUENCE, "TransferToStartSceneCommand") {}

    void execute() override;

private:
    static constexpr double MUSIC_FADE_SECONDS = 1;

    void addGameMenuTasks();
    void addResumeTasks();

    Inject<BattleModel> _battleModel{*this};
};

} // namespace tarrowind
