#pragma once

#include "game/tasks/BatchCommand.h"

namespace tarrowind {

class ClockManager;
class ReactivateMonitorService;

/// Brings the game from any state to a freshly signed-in player in the first scene. To reload the game,
/// inject and execute a new one.
class GameLoginAndLoadCommand final : public BatchCommand {
public:
    GameLoginAndLoadCommand() : BatchCommand(SEQUENCE) {}

    void execute() override;

private:
    static constexpr double MUSIC_FADE_IN_SECONDS = 0.65;
    static constexpr double MUSIC_FADE_OUT_SECONDS = 1;

    void addTearDownTasks();
    void addArtTasks();

    Inject<ReactivateMonitorService> _reactivateMonitor{*this};
    Inject<ClockManager> _clockManager{*this};
};

} // namespace tarrowind
