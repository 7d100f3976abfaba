#include "engine/display/Stage.h"
#include "game/core/GameMonitor.h"
#include "game/dialogue/DialoguePanel.h"
#include "game/events/DialogueEvent.h"
#include "game/features/battle/BattleService.h"
#include "game/features/battle/Character.h"
#include "game/features/battle/gestures/BattleSkillSelectLayer.h"
#include "game/features/battle/hud/BattleAttackTimerBar.h"
#include "game/features/battle/hud/CharacterIcon.h"
#include "game/features/battle/models/BattleModel.h"
#include "game/features/guidance/tutorial/TutorialDialogue.h"
#include "game/features/guidance/tutorial/TutorialStep.h"
#include "game/features/guidance/tutorial/TutorialTextWithArrow.h"
#include "game/features/guidance/tutorial/popups/BattleBasicsTutorial.h"
#include "game/features/guidance/tutorial/popups/SkillAttackTutorial.h"
#include "game/model/content/GameContent.h"
#include "game/model/content/Localization.h"
#include "game/model/player/GamePlayer.h"
#include "game/shell/tutorial/Tutorial.h"
#include "game/ui/popups/ConfirmWithCloseButton.h"
#include "game/utils/AnimationClockController.h"
#include "journeys/guidance/TutorialSteps.h"
#include "support/driver/BattleSteps.h"
#include "support/driver/GestureSteps.h"
#include "support/driver/Journey.h"

namespace tarrowind {

namespace {

struct FirstBattleTutorial : JourneyOnEachScreen {
    FirstBattleTutorial() { game.playsTutorials = true; }

    DisplayObject& confirmOf(DisplayObject& popUp)
    {
        game.waitUntil("the confirm button", [&] { return game.find("confirmButton", &popUp) != nullptr; });
        return *game.find("confirmButton", &popUp);
    }

    bool isFrozen() { return !mainScheduler().contains(AnimationClockController::clock()); }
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
    // The pointing text stays whole on screen all through its bob, also where the screen is narrow.
    for (int moment = 0; moment < 6; ++moment) {
        const Rect box = game.find<TutorialTextWithArrow>()->boundsIn(nullptr);
        EXPECT_TRUE(box.x >= 0 && box.right() <= game.stage().stageWidth() + 0.5)
            << box.x << " to " << box.right() << " on a stage " << game.stage().stageWidth() << " wide";
        game.runFor(400);
    }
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

TEST_P(FirstBattleTutorial, TheFootOfTheLitSquareAroundTheTowerOpensItToo)
{
    game.startAsNewPlayer("Ada");
    tapAnywhere(game, "reachOldTower");
    const auto hole = *waitForStep(game, "locationButton").focusRect();
    game.runFor(1000);
    // The square reaches well below the name plate: a tap at its foot, away from the plate, leads on as well.
    game.tapAt({hole.x + 15, hole.bottom() - 10});
    waitForStep(game, "enterLocation");
}

TEST_P(FirstBattleTutorial, TheSecondLayerAndTheFirstReadySkillAreExplained)
{
    reachTheFirstBattle(game);
    // Whichever comes first: the second layer's pause, or a ready skill.
    bool explainedTargets = false;
    bool explainedSkills = false;
    while (!explainedTargets || !explainedSkills) {
        game.waitUntil(
            "the next battle tutorial",
            [&] {
                game.dispatch(DialogueEvent(DialogueEvent::SKIP_DIALOG));
                return Tutorial::isInTutorialState("pauseMenu") || Tutorial::isInTutorialState("skillAttack");
            },
            240'000);
        if (Tutorial::isInTutorialState("pauseMenu")) {
            tapAnywhere(game, "firstTimePauseDialogue");
            auto& popUp = *game.waitFor<BattleBasicsTutorial>();
            game.runFor(1000);
            screenshot("tutorial-targets");
            // Only its confirm button closes it.
            game.tapAt({5, 5});
            game.runFor(500);
            EXPECT_TRUE(Tutorial::isInTutorialState("pauseMenu"));
            game.tap(confirmOf(popUp));
            game.waitUntilGone<BattleBasicsTutorial>();
            explainedTargets = true;
        } else {
            auto& popUp = *game.waitFor<SkillAttackTutorial>();
            game.runFor(1000);
            screenshot("tutorial-skill-ready");
            EXPECT_TRUE(isFrozen());
            const auto& heroes = game.get<BattleModel>().playerCharacters();
            const auto ready =
                std::ranges::find_if(heroes, [](const auto& hero) { return hero->skillAttackTimeLeft() == 0; });
            ASSERT_NE(ready, heroes.end());
            game.tap(*(*ready)->characterSkillIcon());
            confirmOf(popUp);
            game.runFor(600);
            screenshot("tutorial-skill-explained");
            EXPECT_TRUE(isFrozen());
            game.tap("confirmButton");
            game.waitUntilGone<SkillAttackTutorial>();
            EXPECT_FALSE(isFrozen());
            // The skill then asks for its target and its gesture, as any skill does.
            game.waitFor<BattleSkillSelectLayer>();
            game.runFor(500);
            if (const auto targets = (*ready)->skillCandidates(); game.find("Choose an enemy"))
                tapFighter(game, *targets.at(0));
            game.trace(gestureToDraw(game));
            explainedSkills = true;
        }
    }
    EXPECT_TRUE(hasFinished(game, "pauseMenu"));
    EXPECT_TRUE(hasFinished(game, "skillAttack"));
}

TEST_P(FirstBattleTutorial, LanternWhoIntroducesHerselfOnTheSecondLayerIsNamedAtTheTop)
{
    reachTheFirstBattle(game, [&](const std::string& stepId) {
        // The skill's explanation may come first or not at all; it says nothing of the story.
        if (stepId == "reachOldTower")
            game.player().finishOnboarding({"skillAttack"});
    });
    const std::string lantern = Localization::getText(GameContent::instance().getCard("lantern").name);
    auto& introduction = waitForStep(game, "firstTimePauseDialogue");
    game.runFor(2100);
    EXPECT_TRUE(game.shows(lantern, &introduction));
    tapAnywhere(game, "firstTimePauseDialogue");
    game.tap(confirmOf(*game.waitFor<BattleBasicsTutorial>()));

    // The story's words at the top of the tower, line by line.
    game.waitFor<DialoguePanel>(240'000);
    int lines = 0;
    while (const auto panel = game.find<DialoguePanel>()) {
        game.runFor(8000);
        if (!game.find<DialoguePanel>())
            break;
        EXPECT_FALSE(game.shows("?????", panel.get())) << "line " << lines + 1;
        if (++lines == 1)
            screenshot("story-tower-top");
        game.tap(*panel);
    }
    EXPECT_GE(lines, 2);
    game.waitForScene("BATTLE_COMPLETE");
}

TEST_P(FirstBattleTutorial, ASkipUnderTheSkillPopUpLetsTheBattleGoOn)
{
    reachTheFirstBattle(game);
    game.waitUntil(
        "a ready skill",
        [&] {
            game.dispatch(DialogueEvent(DialogueEvent::SKIP_DIALOG));
            if (Tutorial::isInTutorialState("pauseMenu", "firstTimePauseDialogue") && game.find<TutorialDialogue>())
                Tutorial::completeStepManual("firstTimePauseDialogue");
            if (const auto popUp = game.find<BattleBasicsTutorial>(); popUp && game.find("confirmButton", popUp.get()))
                game.tap(*game.find("confirmButton", popUp.get()));
            return Tutorial::isInTutorialState("skillAttack") && game.find<SkillAttackTutorial>();
        },
        240'000);
    game.runFor(1000);
    EXPECT_TRUE(isFrozen());

    game.tap("tutorialSkipButton");
    game.waitFor<ConfirmWithCloseButton>();
    game.runFor(500);
    game.tap("confirmButton");
    game.waitUntilGone<SkillAttackTutorial>();
    EXPECT_FALSE(GameMonitor::isInTutorial());
    EXPECT_FALSE(isFrozen());
    EXPECT_EQ(game.get<BattleService>().getState(), BattleService::BATTLE);
    EXPECT_TRUE(hasFinished(game, "skillAttack"));
}

INSTANTIATE_TEST_SUITE_P(Screens, FirstBattleTutorial, testing::Values("phone", "tablet"));

} // namespace tarrowind
