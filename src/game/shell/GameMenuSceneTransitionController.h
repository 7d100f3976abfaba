#pragma once

#include "game/events/SceneEvents.h"
#include "game/shell/MenuEntrySteps.h"
#include "game/tasks/BatchCommand.h"

namespace tarrowind {

/// Shows, one after another, all that the player has to see on arriving in the game menu. The features add their
/// parts at the moments of `MenuEntryStep`; the tutorials that follow the first locations are the shell's own.
class GameMenuSceneTransitionController final : public BatchCommand {
public:
    GameMenuSceneTransitionController() : BatchCommand(SEQUENCE, "GameMenuSceneTransitionController") {}

    void execute() override;

private:
    void addStep(MenuEntryStep step);
    /// Each of the first locations has a tutorial to follow it.
    void addTutorialForMapProgress();
    void addTutorial(const std::string& key, const std::string& firstStep);
    void addTutorialFinish(const std::string& key);

    InjectEvent<SceneTransferEvent> _event{*this};
};

} // namespace tarrowind
