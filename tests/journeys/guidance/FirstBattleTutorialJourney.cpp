#include "engine/display/Stage.h"
#include "game/core/GameMonitor.h"
#include "game/features/battle/BattleService.h"
#include "game/features/battle/hud/BattleAttackTimerBar.h"
#include "game/features/guidance/tutorial/TutorialDialogue.h"
#include "game/features/guidance/tutorial/TutorialStep.h"
#include "game/features/guidance/tutorial/popups/BattleBasicsTutorial.h"
#include "game/shell/tutorial/Tutorial.h"
#include "journeys/guidance/TutorialSteps.h"
#include "support/driver/BattleSteps.h"
#include "support/driver/Journey.h"

namespace tarrowind {

namespace {

struct FirstBattleTutorial : JourneyOnEachScreen {
    FirstBattleTutorial() { game.playsTutorials = true; }
};

} // namespace

TEST_P(FirstBattleTutorial, LeadsANewPlayerFromTheMapIntoTheFirstBattle)
{
    game.startAsNewPlayer("Ada");
    waitForStep(game, "reachOldTower");
    game.waitFor<TutorialDialogue>();
    game.runFor(2100);
    screenshot("tutorial-first-dialogue");
    tapAnywhere(game, "reachOldTower");

    auto& pointing = waitForStep(game, "locationButton");
    EXPECT_TRUE(Tutorial::isInTutorialState("theOldTower", "locationButton"));
    game.runFor(1000);
    screenshot("tutorial-old-tower");
    // The map does not drag, and the dim takes the taps beside the hole.
    const auto hole = *pointing.focusRect();
    game.tapAt({hole.x / 2, game.stage().stageHeight() / 2});
    game.runFor(500);
    EXPECT_TRUE(Tutorial::isInTutorialState("theOldTower", "locationButton"));

    game.tap(*game.waitFor("theOldTower"));
    auto& fight = waitForStep(game, "enterLocation");
    game.runFor(1000);
    screenshot("tutorial-fight-icon");
    game.tap(*fight.getChildAt(fight.numChildren() - 2));
    waitForStep(game, "enterBattle");
    game.runFor(1000);
    screenshot("tutorial-fight-button");
    game.tap("attack");

    waitForStep(game, "firstBattleDialogue");
    tapAnywhere(game, "firstBattleDialogue");
    waitForStep(game, "firstBattleCooldownBar");
    game.runFor(1100);
    screenshot("tutorial-cooldown-bar");
    tapAnywhere(game, "firstBattleCooldownBar");
    EXPECT_TRUE(hasFinished(game, "firstBattle"));
    EXPECT_TRUE(hasFinished(game, "theOldTower"));
    EXPECT_TRUE(game.find<BattleAttackTimerBar>());
}

INSTANTIATE_TEST_SUITE_P(Screens, FirstBattleTutorial, testing::Values("phone", "tablet"));

} // namespace tarrowind
