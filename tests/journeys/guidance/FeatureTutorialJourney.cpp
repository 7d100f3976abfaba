#include "base/Unicode.h"
#include "engine/text/TextBlock.h"
#include "game/features/draws/CallToArmsCard.h"
#include "game/features/guidance/tutorial/TutorialStep.h"
#include "game/features/guidance/tutorial/popups/TapAnywhereTutorials.h"
#include "game/model/cards/CharacterCard.h"
#include "game/model/content/GameContent.h"
#include "game/model/player/GamePlayer.h"
#include "game/model/player/PlayerProfile.h"
#include "game/shell/tutorial/Tutorial.h"
#include "journeys/guidance/TutorialSteps.h"
#include "support/driver/Journey.h"
#include "support/driver/MapSteps.h"
#include "support/driver/SessionSteps.h"

namespace tarrowind {

namespace {

struct FeatureTutorial : JourneyOnEachScreen {
    FeatureTutorial() { game.playsTutorials = true; }

    /// The "lantern" player, with these locations beaten and these tutorials finished too.
    void startWith(std::vector<std::string> beaten, std::vector<std::string> finished, int gems = 40)
    {
        startEdited(game, "lantern", [&](proto::PlayerStateTO& state) {
            for (auto& id : beaten)
                state.playerTokens->earnedTokens.push_back({.refId = id});
            for (auto& key : finished)
                state.playerTokens->onboardingTokens.push_back(key);
            state.profile->gems = gems;
        });
    }

    void tapStep(const std::string& stepId, const std::string& look = {})
    {
        tarrowind::tapStep(game, stepId, [&] {
            if (!look.empty())
                screenshot(look);
        });
    }

    void tapPopUp(const std::string& stepId, const std::string& look)
    {
        waitForStep(game, stepId);
        game.waitFor<InfoTutorialPopUp>();
        game.runFor(1000);
        screenshot(look);
        tapAnywhere(game, stepId);
    }
};

} // namespace

TEST_P(FeatureTutorial, AfterTheSecondLocationOneEnchantIsLedThrough)
{
    startWith({"ghastlands1"}, {"addLantern", "characterInfo"});
    const int levelBefore = game.profile().getTeamLeader()->getLevel();
    tapPopUp("enoughResourcesStep", "tutorial-enough-resources");
    tapStep("allHeroesStep", "tutorial-all-heroes-button");
    tapStep("allHeroesAllTabStep", "tutorial-all-tab");
    tapStep("allHeroesRainSelectStep", "tutorial-rusty-rain");
    tapStep("characterInfoEnchantSelectStep", "tutorial-enchant-button");
    tapStep("enchantCard", "tutorial-enchant");
    EXPECT_TRUE(hasFinished(game, "activateEnchantTutorial"));
    // The enchant asks, as it does without a tutorial.
    game.tap("confirmButton");
    game.waitUntil("the enchant", [&] { return game.profile().getTeamLeader()->getLevel() > levelBefore; });
    game.expectInSyncWithServer();
}

struct FeatureTutorialOnEachScreen : FeatureTutorial {};
INSTANTIATE_TEST_SUITE_P(Screens, FeatureTutorialOnEachScreen, EACH_SCREEN);

TEST_P(FeatureTutorialOnEachScreen, TheArrowToTheEnchantButtonLeavesTheCooldownReadable)
{
    startWith({"ghastlands1"}, {"addLantern", "characterInfo"});
    tapPopUp("enoughResourcesStep", "tutorial-enough-resources");
    tapStep("allHeroesStep");
    tapStep("allHeroesAllTabStep");
    tapStep("allHeroesRainSelectStep");
    waitForStep(game, "characterInfoEnchantSelectStep");
    game.runFor(1100);
    screenshot("tutorial-enchant-arrow");

    const Rect hint = game.waitFor("Tap here")->boundsIn(nullptr);
    const auto texts = game.findAll<TextBlock>();
    const auto cooldown = std::ranges::find_if(
        texts, [](const auto& each) { return toLowerCase(each->text()).starts_with("attacks every"); });
    ASSERT_NE(cooldown, texts.end());
    EXPECT_FALSE(hint.intersects((*cooldown)->boundsIn(nullptr)))
        << hint.bottom() << " / " << (*cooldown)->boundsIn(nullptr).y << "-" << (*cooldown)->boundsIn(nullptr).bottom();
}

TEST_P(FeatureTutorial, AfterTheThirdLocationOneGemDrawIsLedThrough)
{
    startWith({"ghastlands1", "ghastlands2"}, {"addLantern", "characterInfo", "activateEnchantTutorial"}, 600);
    const auto heroes = game.profile().getCharacters().size();
    tapAnywhere(game, "ctaEnoughCrystals");
    tapStep("ctaButton", "tutorial-cta-button");
    tarrowind::tapStep(game, "ctaCrystalSelect", [&] {
        screenshot("tutorial-cta-gems");
        // The lit card shows its price, as it does without the tutorial.
        const auto step = game.find<TutorialStep>();
        ASSERT_TRUE(step);
        const int price = GameContent::instance().globalSettings().buyRandomCardGemCost;
        EXPECT_TRUE(game.shows("X" + std::to_string(price), step.get()));
    });
    waitForStep(game, "ctaCardSelect");
    game.runFor(1100);
    screenshot("tutorial-cta-card");
    game.tap(*game.find<CallToArmsCard>());
    waitUntilStepGone(game, "ctaCardSelect");
    EXPECT_TRUE(hasFinished(game, "ctaStepByStep"));
    EXPECT_TRUE(hasFinished(game, "tutorial_call_to_arms"));
    game.waitUntil("the new hero", [&] { return game.profile().getCharacters().size() > heroes; });
    game.expectInSyncWithServer();
}

TEST_P(FeatureTutorial, TheFirstTapOnAnArenaExplainsIt)
{
    startEdited(game, "mid", [](proto::PlayerStateTO& state) {
        std::erase(state.playerTokens->onboardingTokens, "tutorial_PvPLocation");
    });
    showOnMap(game, "crownArena");
    game.tap(*game.waitFor("crownArena"));
    tapPopUp("pvpInfo", "tutorial-pvp");
    EXPECT_TRUE(hasFinished(game, "tutorial_PvPLocation"));
}

INSTANTIATE_TEST_SUITE_P(Screens, FeatureTutorial, testing::Values("phone", "tablet"));

} // namespace tarrowind
