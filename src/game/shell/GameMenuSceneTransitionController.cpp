/*
 * Queues everything to be shown on arrival in the menu and then runs it as one sequence. The
 * features' rows and the player's map progress are read while the queue is being filled; the tasks
 * themselves run later, each in its turn. The order of the calls in `execute` is therefore the
 * order the player sees.
 */
#include "game/shell/GameMenuSceneTransitionController.h"

#include "game/core/Constants.h"
#include "game/events/DailyRewardAvailabilityEvent.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/GamePlayer.h"
#include "game/shell/MenuEntrySteps.h"
#include "game/shell/tutorial/Tutorial.h"
#include "game/shell/tutorial/TutorialCheckAsyncTask.h"
#include "game/tasks/GenericTasks.h"

namespace tarrowind {

void GameMenuSceneTransitionController::execute()
{
    // Holds back all the tasks below until the scene transfer is complete.
    addTask(make<WaitForEventTask>(SceneTransferCompleteEvent::TYPE));
    addTask(make<DispatchEventTask>(DailyRewardAvailabilityEvent(DailyRewardAvailabilityEvent::UPDATE_AVAILABILITY)));
    addStep(MenuEntryStep::LevelUp);
    addStep(MenuEntryStep::LocationReveal);
    addTutorialForMapProgress();
    addStep(MenuEntryStep::News);
    addStep(MenuEntryStep::DailyReward);
    addTask(make<WaitOneFrameAsyncTask>());
    addStep(MenuEntryStep::AppRating);
    addStep(MenuEntryStep::LeaderBoardWin);
    // Must come last, as it starts the sequence filled above.
    BatchCommand::execute();
}

void GameMenuSceneTransitionController::addStep(MenuEntryStep step)
{
    const auto& rows = MenuEntrySteps::instance().rows;
    // A moment for which no feature has a row is skipped; `find` keeps the lookup from adding an
    // empty one.
    if (const auto row = rows.find(step); row != rows.end()) {
        // The adders run now, before the first task, so what they check at once is the state
        // before the transfer completes. Later state has to be checked inside their tasks.
        for (const auto& add : row->second)
            add(*this, *_event);
    }
}

void GameMenuSceneTransitionController::addTutorialForMapProgress()
{
    const GamePlayer& player = signedInPlayer();
    // True while `reached` is open and `next` still locked. With the first two maps open and the
    // third locked, only the second test below holds, so just the enchant tutorial is considered.
    const auto isBetween = [&player](std::string_view reached, std::string_view next) {
        return !player.isMapLocked(reached) && player.isMapLocked(next);
    };
    const auto hasFinished = [&player](std::string_view key) { return player.playerTokens().hasOnBoardingToken(key); };

    if (isBetween("ghastlands1", "ghastlands2"))
        addTutorial(Constants::TUTORIAL_ACTIVATE_ADD_LANTERN, Constants::TUTORIAL_STEP_NEW_CARD);

    if (isBetween("ghastlands2", "ghastlands3")) {
        // Whoever has finished the optional enchant tutorial has the forced one marked as finished
        // instead of shown.
        if (hasFinished(Constants::TUTORIAL_ACTIVATE_ENCHANT_OPTIONAL))
            addTutorialFinish(Constants::TUTORIAL_ACTIVATE_ENCHANT_FORCED);
        else
            addTutorial(Constants::TUTORIAL_ACTIVATE_ENCHANT_FORCED, Constants::TUTORIAL_STEP_ENOUGH_RESOURCES);
    }

    if (isBetween("ghastlands3", "ghastlands4")) {
        // The general token is set first if it is lacking; the step-by-step tutorial is queued
        // either way.
        if (!hasFinished(Constants::TUTORIAL_ACTIVATE_CALL_TO_ARMS))
            addTutorialFinish(Constants::TUTORIAL_ACTIVATE_CALL_TO_ARMS);
        addTutorial(Constants::TUTORIAL_ACTIVATE_CALL_TO_ARMS_STEP_BY_STEP,
                    Constants::TUTORIAL_STEP_CALL_TO_ARMS_STEP_BY_STEP_ENOUGH_CRYSTALS);
    }
}

void GameMenuSceneTransitionController::addTutorial(const std::string& key, const std::string& firstStep)
{
    addTask(make<TutorialCheckAsyncTask>(key, false));
    addTask(make<WaitOneFrameAsyncTask>());
    // The step is captured by value because the task runs after this call has returned, when the
    // reference may no longer be valid.
    addTask(make<ExecuteFunctionTask>(*this, [firstStep] { Tutorial::showStep(firstStep); }));
}

void GameMenuSceneTransitionController::addTutorialFinish(const std::string& key)
{
    // The player is looked up when the task runs, not when it is queued.
    addTask(make<ExecuteFunctionTask>(*this, [key] { signedInPlayer().finishOnboarding({key}); }));
}

} // namespace tarrowind
