#pragma once

#include "game/events/SceneEvents.h"
#include "game/tasks/BatchCommand.h"

namespace tarrowind {

/// Shows, one after another, all that the player has to see on arriving in the game menu.
class GameMenuSceneTransitionController final : public BatchCommand {
public:
    GameMenuSceneTransitionController() : BatchCommand(SEQUENCE, "GameMenuSceneTransitionController") {}

    void execute() override;

private:
    void addLocationReveal(const std::string& locationId);
    /// Each of the first locations has a tutorial to follow it.
    void addTutorialForMapProgress();
    void addTutorial(const std::string& key, const std::string& firstStep);
    void addTutorialFinish(const std::string& key);

    InjectEvent<SceneTransferEvent> _event{*this};
};

} // namespace tarrowind
