#include "journeys/guidance/TutorialSteps.h"

#include "game/core/GameMonitor.h"
#include "game/events/DialogueEvent.h"
#include "game/features/guidance/tutorial/TutorialStep.h"
#include "game/model/player/GamePlayer.h"

namespace tarrowind {

namespace {

std::shared_ptr<TutorialStep> stepOnStage(Driver& game, const std::string& stepId)
{
    for (const auto& step : game.findAll<TutorialStep>()) {
        if (step->stepId() == stepId)
            return step;
    }
    return nullptr;
}

} // namespace

TutorialStep& waitForStep(Driver& game, const std::string& stepId)
{
    // Story dialogues come first where both are due.
    game.waitUntil("the tutorial step " + stepId, [&] {
        if (!GameMonitor::isInTutorial || !stepOnStage(game, stepId))
            game.dispatch(DialogueEvent(DialogueEvent::SKIP_DIALOG));
        return stepOnStage(game, stepId) != nullptr;
    });
    return *stepOnStage(game, stepId);
}

void waitUntilStepGone(Driver& game, const std::string& stepId)
{
    game.waitUntil("the end of the tutorial step " + stepId, [&] { return stepOnStage(game, stepId) == nullptr; });
}

void tapAnywhere(Driver& game, const std::string& stepId)
{
    waitForStep(game, stepId);
    // A dialogue listens once its label is there, a tap-anywhere step a second after it shows.
    game.runFor(2100);
    const auto& stage = game.stage();
    game.tapAt({stage.stageWidth() / 2, stage.stageHeight() / 3});
    waitUntilStepGone(game, stepId);
}

bool hasFinished(Driver& game, const std::string& tutorialKey)
{
    return game.player().playerTokens().hasOnBoardingToken(tutorialKey);
}

} // namespace tarrowind
