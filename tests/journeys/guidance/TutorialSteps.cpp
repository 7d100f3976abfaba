/*
 * Steps that journeys share to get through tutorials. All of them rest on one lookup, which finds
 * a step on the stage by its id: waitForStep polls until it is there, and the tapping helpers wait
 * for the step, give it time to listen, tap, and then wait until it has gone. Since they return
 * after the step has left, calls can be strung together in the order of the tutorial.
 */
#include "journeys/guidance/TutorialSteps.h"

#include "game/core/GameMonitor.h"
#include "game/events/DialogueEvent.h"
#include "game/features/guidance/tutorial/TutorialStep.h"
#include "game/model/player/GamePlayer.h"

namespace tarrowind {

namespace {

// Looks afresh on each call and gives null when no step on the stage has that id, so waits can use
// it for coming and for going.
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
        // Runs at each poll: as long as the step is not up, whatever dialogue stands before it is
        // skipped. Once it is up nothing more is sent, so a step that is itself a dialogue stays.
        if (!GameMonitor::isInTutorial() || !stepOnStage(game, stepId))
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
    // Half the width and a third of the height, so 1200 by 900 gives the point 600, 300.
    game.tapAt({stage.stageWidth() / 2, stage.stageHeight() / 3});
    waitUntilStepGone(game, stepId);
}

void tapFocus(Driver& game, const std::string& stepId)
{
    auto& step = waitForStep(game, stepId);
    game.runFor(1100);
    game.tapAt(step.focusRect()->center());
    waitUntilStepGone(game, stepId);
}

void tapStep(Driver& game, const std::string& stepId, const std::function<void()>& look)
{
    auto& step = waitForStep(game, stepId);
    game.runFor(1100);
    if (look)
        look();
    // The object shown is tapped itself when there is one; the focus rectangle is read only
    // without it.
    if (const auto* shown = step.objectToShow())
        game.tap(const_cast<DisplayObject&>(*shown));
    else
        game.tapAt(step.focusRect()->center());
    waitUntilStepGone(game, stepId);
}

void reachTheFirstBattle(Driver& game, const StepLook& look)
{
    const auto shown = [&](const std::string& stepId) {
        game.runFor(600);
        if (look)
            look(stepId);
    };
    game.startAsNewPlayer("Ada");
    waitForStep(game, "reachOldTower");
    if (look)
        look("reachOldTower");
    tapAnywhere(game, "reachOldTower");
    waitForStep(game, "locationButton");
    shown("locationButton");
    game.tap(*game.waitFor("theOldTower"));
    auto& fight = waitForStep(game, "enterLocation");
    shown("enterLocation");
    // The target is the last child but one: with five children that is index 3.
    game.tap(*fight.getChildAt(fight.numChildren() - 2));
    waitForStep(game, "enterBattle");
    shown("enterBattle");
    game.tap("attack");
    waitForStep(game, "firstBattleDialogue");
    if (look)
        look("firstBattleDialogue");
    tapAnywhere(game, "firstBattleDialogue");
    waitForStep(game, "firstBattleCooldownBar");
    if (look)
        look("firstBattleCooldownBar");
    tapAnywhere(game, "firstBattleCooldownBar");
}

bool hasFinished(Driver& game, const std::string& tutorialKey)
{
    return game.player().playerTokens().hasOnBoardingToken(tutorialKey);
}

} // namespace tarrowind
