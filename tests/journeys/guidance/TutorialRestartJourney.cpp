/*
 * Checks how the tutorial of a new player gets along with the rest of the game: a restart in the
 * middle of it, the map beneath it, and the popups that would come up over it. Both tests begin
 * with a fresh player and use the shared step helpers; skipAll ends a tutorial early through its
 * skip button and the question that follows.
 */
#include "game/core/GameMonitor.h"
#include "game/events/SceneEvents.h"
#include "game/features/news/NewsPopUp.h"
#include "game/features/rewards/daily/DailyRewardCalendarPopUp.h"
#include "game/features/worldmap/WorldMap.h"
#include "game/shell/tutorial/Tutorial.h"
#include "game/ui/popups/ConfirmWithCloseButton.h"
#include "journeys/guidance/TutorialSteps.h"
#include "support/driver/Journey.h"

namespace tarrowind {

namespace {

struct TutorialRestart : Journey {
    TutorialRestart() { game.playsTutorials = true; }

    void skipAll(const std::string& stepId)
    {
        // The skip button and the confirmation are given time to settle before their taps. The
        // closing wait asks the game's own tutorial flag, since skipping ends the whole tutorial
        // and not just this step.
        waitForStep(game, stepId);
        game.runFor(2100);
        game.tap("tutorialSkipButton");
        game.waitFor<ConfirmWithCloseButton>();
        game.runFor(500);
        game.tap("confirmButton");
        game.waitUntil("the end of the tutorial", [] { return !GameMonitor::isInTutorial(); });
    }
};

} // namespace

TEST_F(TutorialRestart, ATutorialCutOffByARestartStartsOverAndTheMapStaysStill)
{
    game.startAsNewPlayer("Ada");
    tapAnywhere(game, "reachOldTower");
    waitForStep(game, "locationButton");
    game.runFor(1000);
    const auto map = game.find<WorldMap>();
    const Point before = map->position();
    // A drag this long would move a free map; the position taken before it has to come back
    // unchanged.
    game.drag({900, 200}, {300, 500});
    game.runFor(500);
    EXPECT_EQ(map->position(), before);

    game.restart();
    waitForStep(game, "reachOldTower");
    // The first step was answered before the restart, yet no token may be kept for a tutorial cut
    // off halfway.
    EXPECT_FALSE(hasFinished(game, "theOldTower"));
    tapAnywhere(game, "reachOldTower");
    waitForStep(game, "locationButton");
}

TEST_F(TutorialRestart, TheNewsAndTheDailyRewardWaitUntilNoTutorialRuns)
{
    game.showsNews = true;
    game.showsDailyReward = true;
    game.startAsNewPlayer("Ada");
    waitForStep(game, "reachOldTower");
    game.runFor(3000);
    EXPECT_FALSE(game.find<NewsPopUp>());
    EXPECT_FALSE(game.find<DailyRewardCalendarPopUp>());

    // Both popups were absent after three seconds of tutorial, so their coming now hangs on its
    // end.
    skipAll("reachOldTower");
    game.dispatch(SceneTransferEvent(SceneTransferEvent::SCENE_GAME_MENU));
    game.waitFor<NewsPopUp>();
    // The calendar has one chance a run, at its first arrival in the menu.
    game.restart();
    game.waitFor<DailyRewardCalendarPopUp>();
}

} // namespace tarrowind
