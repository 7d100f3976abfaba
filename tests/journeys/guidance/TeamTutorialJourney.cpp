/*
 * Plays two tutorials of the team screens on a phone and on a tablet, going from step to step by
 * step id and taking screenshots on the way. The fixture turns tutorials on, a test then starts a
 * prepared account, and the shared step helpers wait for the steps and answer them. At the end the
 * player's onboarding tokens tell whether the tutorial counts as finished. The steps have to be
 * named in the order in which the game shows them, because a helper waits for its own id until the
 * driver gives up.
 */
#include "game/events/MenuEvents.h"
#include "game/features/guidance/tutorial/TutorialStep.h"
#include "game/features/team/info/CharacterInfoWindow.h"
#include "game/model/cards/CharacterCard.h"
#include "game/model/player/PlayerProfile.h"
#include "game/shell/tutorial/Tutorial.h"
#include "game/ui/controls/cards/RaceSymbol.h"
#include "journeys/guidance/TutorialSteps.h"
#include "support/driver/Journey.h"
#include "support/driver/SessionSteps.h"

namespace tarrowind {

namespace {

struct TeamTutorial : JourneyOnEachScreen {
    TeamTutorial() { game.playsTutorials = true; }

    // Walks the characters because they are keyed by id and not by refId; the first match wins,
    // and a hero the player lacks gives null. It reads the profile, so the game must have started.
    std::shared_ptr<CharacterCard> heroOf(const std::string& refId)
    {
        for (const auto& [id, card] : game.profile().getCharacters()) {
            if (card->getRefId() == refId)
                return card;
        }
        return nullptr;
    }
};

} // namespace

TEST_P(TeamTutorial, ANewHeroIsLedIntoTheSecondSlot)
{
    game.start("lantern");
    tapAnywhere(game, "newCharacterCard");
    waitForStep(game, "editGoToTeam");
    game.runFor(1100);
    screenshot("tutorial-team-button");
    tapFocus(game, "editGoToTeam");

    waitForStep(game, "editGoToSwapTeamMembers");
    game.runFor(1100);
    screenshot("tutorial-team");
    tapFocus(game, "editGoToSwapTeamMembers");
    waitForStep(game, "editTeamSelectEmptySlot");
    game.runFor(1100);
    screenshot("tutorial-empty-slot");
    tapFocus(game, "editTeamSelectEmptySlot");
    tapFocus(game, "editTeamSelectLantern");
    waitForStep(game, "editTeamShowCharacterDetails");
    game.runFor(1100);
    screenshot("tutorial-hero-details");
    tapAnywhere(game, "editTeamShowCharacterDetails");
    tapFocus(game, "editTeamAddLantern");
    tapAnywhere(game, "editTeamAddLanternEnd");

    EXPECT_TRUE(hasFinished(game, "addLantern"));
    const auto& team = game.profile().currentTeamCharacterIds();
    ASSERT_EQ(team.size(), 2u);
    // The new hero is expected second, behind the one who was there; the size is asserted first
    // because index 1 would otherwise be out of range.
    EXPECT_EQ(game.profile().getCharacterById(team[1])->getRefId(), "lantern");
    game.expectInSyncWithServer();
}

TEST_P(TeamTutorial, AHerosInformationPointsAtItsClassAndRace)
{
    // Without its token the tutorial is due again, and hasFinished below can turn true through
    // this run alone.
    startEdited(game, "mid",
                [](proto::PlayerStateTO& state) { std::erase(state.playerTokens->onboardingTokens, "characterInfo"); });
    game.dispatch(
        GameMenuSceneSwitchEvent(GameMenuSceneSwitchEvent::SHOW, MenuId::CHARACTER_INFO, {.card = heroOf("lantern")}));
    tapAnywhere(game, "tutorialCharacterInfoStartDialogue");
    waitForStep(game, "tutorialCharacterInfoClassHighlight");
    game.runFor(1100);
    screenshot("tutorial-class");
    tapAnywhere(game, "tutorialCharacterInfoClassHighlight");
    waitForStep(game, "tutorialCharacterInfoRaceHighlight");
    game.runFor(1100);
    screenshot("tutorial-race");
    tapAnywhere(game, "tutorialCharacterInfoRaceHighlight");

    EXPECT_TRUE(hasFinished(game, "characterInfo"));
    game.runFor(500);
    // The symbol is back in the window, which takes taps again.
    const auto window = game.find<CharacterInfoWindow>();
    // The search starts at the window, so a symbol still hanging elsewhere on the stage would not
    // be found.
    const auto symbol = game.find<RaceSymbol>(window.get());
    ASSERT_TRUE(symbol);
    EXPECT_TRUE(window->touchable());
    EXPECT_TRUE(window->boundsIn(nullptr).contains(symbol->boundsIn(nullptr).center()));
    screenshot("tutorial-race-back");
}

INSTANTIATE_TEST_SUITE_P(Screens, TeamTutorial, testing::Values("phone", "tablet"));

} // namespace tarrowind
