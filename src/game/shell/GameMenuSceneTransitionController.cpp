#include "game/shell/GameMenuSceneTransitionController.h"

#include "game/core/Constants.h"
#include "game/dialogue/DialogueCheckTasks.h"
#include "game/features/leaderboards/LeaderBoardWinPopUpAsyncTask.h"
#include "game/features/worldmap/ShowNextLocationAsyncTask.h"
#include "game/features/rewards/levelup/LevelUpCheckASyncTask.h"
#include "game/features/rewards/daily/ShowDailyRewardTask.h"
#include "game/features/news/ShowNewsPageTask.h"
#include "game/features/settings/ShowAppRatingPopUpAsyncTask.h"
#include "game/shell/tutorial/TutorialCheckAsyncTask.h"
#include "game/events/DailyRewardAvailabilityEvent.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/GamePlayer.h"
#include "game/tasks/GenericTasks.h"
#include "game/shell/tutorial/Tutorial.h"

namespace tarrowind {

void GameMenuSceneTransitionController::execute()
{
    addTask(make<WaitForEventTask>(SceneTransferCompleteEvent::TYPE));
    addTask(make<DispatchEventTask>(DailyRewardAvailabilityEvent(DailyRewardAvailabilityEvent::UPDATE_AVAILABILITY)));
    if (_event->checkLevelUp)
        addTask(make<LevelUpCheckASyncTask>());
    if (const auto& nextLocationId = signedInPlayer().nextLocationId)
        addLocationReveal(*nextLocationId);
    addTutorialForMapProgress();
    addTask(make<ShowNewsPageTask>());
    addTask(make<ShowDailyRewardTask>());
    addTask(make<WaitOneFrameAsyncTask>());
    addTask(make<ShowAppRatingPopUpAsyncTask>());
    addTask(make<LeaderBoardWinPopUpAsyncTask>());
    BatchCommand::execute();
}

void GameMenuSceneTransitionController::addLocationReveal(const std::string& locationId)
{
    addTask(make<WaitOneFrameAsyncTask>());
    addTask(make<ShowNextLocationAsyncTask>());
    addTask(make<DialogueCheckAsyncTask>(proto::DialogTiggerTypeTO::LocationUnlock, locationId));
}

void GameMenuSceneTransitionController::addTutorialForMapProgress()
{
    const GamePlayer& player = signedInPlayer();
    const auto isBetween = [&player](std::string_view reached, std::string_view next) {
        return !player.isMapLocked(reached) && player.isMapLocked(next);
    };
    const auto hasFinished = [&player](std::string_view key) { return player.playerTokens().hasOnBoardingToken(key); };

    if (isBetween("ghastlands1", "ghastlands2"))
        addTutorial(Constants::TUTORIAL_ACTIVATE_ADD_LANTERN, Constants::TUTORIAL_STEP_NEW_CARD);

    if (isBetween("ghastlands2", "ghastlands3")) {
        if (hasFinished(Constants::TUTORIAL_ACTIVATE_ENCHANT_OPTIONAL))
            addTutorialFinish(Constants::TUTORIAL_ACTIVATE_ENCHANT_FORCED);
        else
            addTutorial(Constants::TUTORIAL_ACTIVATE_ENCHANT_FORCED, Constants::TUTORIAL_STEP_ENOUGH_RESOURCES);
    }

    if (isBetween("ghastlands3", "ghastlands4")) {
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
    addTask(make<ExecuteFunctionTask>(*this, [firstStep] { Tutorial::showStep(firstStep); }));
}

void GameMenuSceneTransitionController::addTutorialFinish(const std::string& key)
{
    addTask(make<ExecuteFunctionTask>(*this, [key] { signedInPlayer().finishOnboarding({key}); }));
}

} // namespace tarrowind
