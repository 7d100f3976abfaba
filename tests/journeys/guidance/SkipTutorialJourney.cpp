#include "engine/display/Stage.h"
#include "game/core/GameMonitor.h"
#include "game/events/DialogueEvent.h"
#include "game/events/MenuEvents.h"
#include "game/features/battle/BattleService.h"
#include "game/features/battle/Character.h"
#include "game/features/battle/gestures/BattleSkillSelectLayer.h"
#include "game/features/battle/hud/BattleAttackTimerBar.h"
#include "game/features/battle/hud/CharacterIcon.h"
#include "game/features/battle/models/BattleModel.h"
#include "game/features/battle/scene/BattleScene.h"
#include "game/features/guidance/tutorial/TutorialSkipCommand.h"
#include "game/features/guidance/tutorial/TutorialStep.h"
#include "game/features/guidance/tutorial/popups/SkillAttackTutorial.h"
#include "game/features/guidance/tutorial/popups/TapAnywhereTutorials.h"
#include "game/features/team/SwapTeamCharactersView.h"
#include "game/model/player/GamePlayer.h"
#include "game/shell/tutorial/Tutorial.h"
#include "game/ui/controls/CharacterGraphic.h"
#include "game/ui/popups/ConfirmWithCloseButton.h"
#include "journeys/guidance/TutorialSteps.h"
#include "support/driver/Journey.h"
#include "support/driver/SessionSteps.h"

namespace tarrowind {

namespace {

/// How to reach a step of each kind, and what must work once every tutorial is skipped there.
struct SkipCase {
    std::string name;
    std::string tutorialKey;
    std::string stepId;
    std::function<void(Driver&)> reach;
    std::function<void(Driver&)> expectUsable;
};

void PrintTo(const SkipCase& test, std::ostream* out)
{
    *out << test.name;
}

void reachTheMap(Driver& game)
{
    game.startAsNewPlayer("Ada");
}

void reachTheFightIcon(Driver& game)
{
    game.startAsNewPlayer("Ada");
    tapAnywhere(game, "reachOldTower");
    waitForStep(game, "locationButton");
    game.tap(*game.waitFor("theOldTower"));
}

void reachTheCooldownBar(Driver& game)
{
    reachTheFightIcon(game);
    auto& fight = waitForStep(game, "enterLocation");
    game.runFor(600);
    game.tap(*fight.getChildAt(fight.numChildren() - 2));
    waitForStep(game, "enterBattle");
    game.runFor(600);
    game.tap("attack");
    tapAnywhere(game, "firstBattleDialogue");
}

void reachTheCallToArms(Driver& game)
{
    startEdited(game, "mid", [](proto::PlayerStateTO& state) {
        std::erase(state.playerTokens->onboardingTokens, "tutorial_call_to_arms");
    });
    game.dispatch(GameMenuSceneSwitchEvent(GameMenuSceneSwitchEvent::SHOW, MenuId::CALL_TO_ARMS));
}

/// The swap screen takes no taps while the step explains the hero's details.
void reachTheHerosDetails(Driver& game)
{
    game.start("lantern");
    tapAnywhere(game, "newCharacterCard");
    tapFocus(game, "editGoToTeam");
    tapFocus(game, "editGoToSwapTeamMembers");
    tapFocus(game, "editTeamSelectEmptySlot");
    tapFocus(game, "editTeamSelectLantern");
}

void expectTheSwapScreenUsable(Driver& game)
{
    const auto screen = game.find<SwapTeamCharactersView>();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->touchable());
    EXPECT_TRUE(game.stage().touchable());
}

void expectTheMapUsable(Driver& game)
{
    EXPECT_TRUE(game.stage().touchable());
    game.tap(*game.waitFor("theOldTower"));
    game.waitFor("fight");
}

void expectTheBattleGoingOn(Driver& game)
{
    EXPECT_EQ(game.get<BattleService>().getState(), BattleService::BATTLE);
    const auto bar = game.find<BattleAttackTimerBar>();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->parent(), game.find<BattleScene>().get());
}

/// A ready skill tapped as its tutorial explains it, so that it waits for its target under the explanation.
void reachTheSkillsChoice(Driver& game)
{
    reachTheFirstBattle(game);
    // The explanation of the pause could come first.
    game.player().finishOnboarding({"pauseMenu"});
    game.waitUntil(
        "the explanation of skills",
        [&] {
            game.dispatch(DialogueEvent(DialogueEvent::SKIP_DIALOG));
            return Tutorial::isInTutorialState("skillAttack");
        },
        240'000);
    game.waitFor<SkillAttackTutorial>();
    game.runFor(1000);
    const auto& heroes = game.get<BattleModel>().playerCharacters();
    const auto ready = std::ranges::find_if(heroes, [](const auto& hero) { return hero->skillAttackTimeLeft() == 0; });
    ASSERT_NE(ready, heroes.end());
    game.tap(*(*ready)->characterSkillIcon());
    game.waitFor<BattleSkillSelectLayer>();
    game.waitFor("cancelSkill");
}

void expectNoSkillAwaited(Driver& game)
{
    game.screenshot("tutorial-skipped-skillsChoice");
    expectTheBattleGoingOn(game);
    const auto& model = game.get<BattleModel>();
    EXPECT_FALSE(model.skillPerformingPlayer);
    EXPECT_FALSE(game.find("cancelSkill"));
    EXPECT_FALSE(game.find<BattleSkillSelectLayer>());
    for (const auto& fighter : model.allFighters())
        EXPECT_EQ(fighter->graphic()->alpha(), 1) << fighter->card().getRefId();
    for (const auto& hero : model.playerCharacters())
        EXPECT_TRUE(hero->characterSkillIcon()->isEnabled()) << hero->card().getRefId();
}

void expectTheCallToArmsUsable(Driver& game)
{
    EXPECT_TRUE(game.stage().touchable());
    EXPECT_FALSE(game.find<CallToArmsTutorial>());
}

struct SkipTutorials : Journey, testing::WithParamInterface<SkipCase> {
    SkipTutorials() { game.playsTutorials = true; }
};

} // namespace

TEST_P(SkipTutorials, TheQuestionCanBeTakenBackAndTheSkipFinishesEveryTutorial)
{
    const auto& test = GetParam();
    test.reach(game);
    waitForStep(game, test.stepId);
    game.runFor(2100);

    // Asking does not complete the step, and closing the question brings it back as it was.
    game.tap("tutorialSkipButton");
    game.waitFor<ConfirmWithCloseButton>();
    game.runFor(500);
    game.screenshot("tutorial-skip-" + test.name);
    EXPECT_TRUE(Tutorial::isInTutorialState(test.tutorialKey, test.stepId));
    game.tap("closeButton");
    game.waitUntilGone<ConfirmWithCloseButton>();
    EXPECT_TRUE(waitForStep(game, test.stepId).visible());
    EXPECT_TRUE(Tutorial::isInTutorialState(test.tutorialKey, test.stepId));

    game.tap("tutorialSkipButton");
    game.waitFor<ConfirmWithCloseButton>();
    game.runFor(500);
    game.tap("confirmButton");
    game.waitUntil("the end of the tutorial", [] { return !GameMonitor::isInTutorial(); });
    game.runFor(1000);
    for (const auto& key : TutorialSkipCommand::allTutorialKeys())
        EXPECT_TRUE(hasFinished(game, key)) << key;
    EXPECT_FALSE(game.find<TutorialStep>());
    test.expectUsable(game);
    game.expectInSyncWithServer();

    game.restart(GameMonitor::currentSceneName() == "BATTLE" ? "BATTLE" : "GAME_MENU");
    game.runFor(3000);
    EXPECT_FALSE(GameMonitor::isInTutorial());
}

INSTANTIATE_TEST_SUITE_P(
    Steps, SkipTutorials,
    testing::Values(
        SkipCase{"dialogue", "theOldTower", "reachOldTower", reachTheMap, expectTheMapUsable},
        SkipCase{"touch", "theOldTower", "enterLocation", reachTheFightIcon, expectTheMapUsable},
        SkipCase{"tapAnywhere", "firstBattle", "firstBattleCooldownBar", reachTheCooldownBar, expectTheBattleGoingOn},
        SkipCase{"skillsChoice", "skillAttack", "skillAttackPopUp", reachTheSkillsChoice, expectNoSkillAwaited},
        SkipCase{"lockedScreen", "addLantern", "editTeamShowCharacterDetails", reachTheHerosDetails,
                 expectTheSwapScreenUsable},
        SkipCase{"popup", "tutorial_call_to_arms", "tutorial_call_to_arms_description", reachTheCallToArms,
                 expectTheCallToArmsUsable}),
    [](const auto& info) { return info.param.name; });

} // namespace tarrowind
