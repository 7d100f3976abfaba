/*
 * Evolves a hero by spending other cards as materials, and follows the result through the
 * celebration back to the enchant screen. On the selection screen the two payment buttons turn on
 * only when the required materials are all picked, here two hedge archers; paying sends one
 * request, and the success popup opens after its reply. The tests vary what surrounds this path:
 * taps during the wait, a reload in mid-celebration, cards that cannot be used or are missing, and
 * new content arriving under the open screen.
 */
#include "engine/display/Stage.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/scrolling/List.h"
#include "game/features/growth/enchant/EnchantCharacterContainer.h"
#include "game/features/growth/evolve/EvoMaterialDetailsPopUp.h"
#include "game/features/growth/evolve/EvolveSuccessPopUp.h"
#include "game/features/growth/evolve/SelectEvolveCardsView.h"
#include "game/features/settings/language/LanguageChangeEvent.h"
#include "game/model/content/GameContent.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/GamePlayer.h"
#include "game/model/player/PlayerToken.h"
#include "game/shell/GameMenuScene.h"
#include "game/shell/navbar/InfoBanner.h"
#include "game/ui/controls/currency/CurrencyDisplay.h"
#include "game/ui/popups/ErrorPopup.h"
#include "journeys/growth/GrowthFixture.h"
#include "proto/GameContent.h"
#include "proto/Operations.h"
#include "support/GameFixture.h"

namespace tarrowind {
namespace {

using EvolveOnEachScreen = EvolveFixture<JourneyOnEachScreen>;
INSTANTIATE_TEST_SUITE_P(Screens, EvolveOnEachScreen, testing::Values("phone", "tablet"));

TEST_P(EvolveOnEachScreen, TheMaterialsEvolveTheHeroOnceAndTheEnchantScreenCelebrates)
{
    game.start("mid");
    openEnchant(game, RUSTY_RAIN);
    EXPECT_TRUE(game.find("hedgeArcherOwned"));
    screenshot("enchant-evolve-state");
    game.tap("evolve");
    game.waitFor<SelectEvolveCardsView>();
    game.runFor(800);

    // Both hedge archers are offered and nothing else, in this order.
    EXPECT_EQ(candidates(), (std::vector<int>{HEDGE_ARCHER, SECOND_HEDGE_ARCHER}));
    // Checked after none, one and two picks, as a part of the materials must not be enough to pay.
    EXPECT_FALSE(game.named<Control>("evolveForCoins").isEnabled());
    pick(HEDGE_ARCHER);
    EXPECT_FALSE(game.named<Control>("evolveForCoins").isEnabled());
    pick(SECOND_HEDGE_ARCHER);
    EXPECT_TRUE(game.named<Control>("evolveForCoins").isEnabled());
    EXPECT_TRUE(game.named<Control>("evolveForGems").isEnabled());
    screenshot("evolve-selection");
    // The buttons and the balances beside them all lie clear of each other, inside the screen.
    const Rect screen{0, 0, game.stage().stageWidth(), game.stage().stageHeight()};
    const Rect buttons = game.find("evoButtonGroup")->boundsIn(nullptr);
    // The part of the group that is on the screen equals the whole group only when nothing sticks
    // out. A group reaching 10 pixels past the right edge would come back 10 narrower.
    EXPECT_EQ(buttons.intersection(screen), buttons);
    for (const auto& balance : game.findAll<CurrencyDisplay>())
        EXPECT_FALSE(balance->boundsIn(nullptr).intersects(buttons));

    const int coins = game.profile().coins();
    const int gems = game.profile().gems();
    // The positions are taken while the controls are still usable. The taps during the wait go to
    // these bare points, as a player's finger would, whether or not the control there is enabled.
    const Point button = game.find("evolveForCoins")->boundsIn(nullptr).center();
    const Point back = game.find("back")->boundsIn(nullptr).center();
    const Point material = game.find("hedgeArcherRequired")->boundsIn(nullptr).center();
    // Holds the reply back so that the three taps below land while the request is still open.
    game.addFault({.operation = proto::ReqRepType::EvolveCharacter, .delay = 2000});
    game.tap("evolveForCoins");
    // Until the reply, neither another evolution nor the way back can be asked for, nor a way elsewhere through a
    // material's details.
    game.tapAt(button);
    game.tapAt(back);
    game.tapAt(material);
    EXPECT_FALSE(game.named<Control>("back").isEnabled());
    // Shorter than the 2000 delay, so the check for the details popup still falls within the wait.
    game.runFor(500);
    EXPECT_FALSE(game.find<EvoMaterialDetailsPopUp>());
    game.waitFor<EvolveSuccessPopUp>();
    game.runFor(2900);
    screenshot("evolve-flash");
    game.runFor(1500);
    screenshot("evolve-success");
    // The hero it has become is named, whole, on the popup.
    const auto popup = game.find<EvolveSuccessPopUp>();
    EXPECT_TRUE(game.shows("Rain the Steadfast", popup.get()));
    EXPECT_THAT(game.cutTexts(popup.get()), testing::IsEmpty());
    game.tap("evolveConfirm");
    game.waitUntilGone<EvolveSuccessPopUp>();
    game.runFor(1500);

    const auto& card = *game.profile().getCharacterById(RUSTY_RAIN);
    EXPECT_EQ(card.getRefId(), "rustyRain_2");
    // The evolved hero starts again at the first level of its new tier.
    EXPECT_EQ(card.getLevel(), 1);
    EXPECT_FALSE(game.profile().getCharacterById(HEDGE_ARCHER));
    EXPECT_FALSE(game.profile().getCharacterById(SECOND_HEDGE_ARCHER));
    // Paid in coins alone: 1500 are gone and the gems are as before.
    EXPECT_EQ(game.profile().coins(), coins - 1500);
    EXPECT_EQ(game.profile().gems(), gems);
    // And so does the banner over the map, which stays up behind the menu screens.
    const auto scene = game.find<GameMenuScene>();
    ASSERT_TRUE(scene);
    auto& banner = scene->infoBanner();
    std::vector<double> shown;
    // The banner also holds children that are not balances; the cast gives null for those and they
    // are passed over.
    for (int child = 0; child < banner.numChildren(); ++child) {
        if (const auto* balance = dynamic_cast<const CurrencyDisplay*>(banner.getChildAt(child).get()))
            shown.push_back(balance->amount());
    }
    // The order of the children does not matter, but there must be exactly these two balances. A
    // third, or one still at the old amount, fails.
    EXPECT_THAT(shown, testing::UnorderedElementsAre(gems, coins - 1500));
    EXPECT_TRUE(game.player().playerTokens().hasOwnedCard("rustyRain_2"));
    EXPECT_TRUE(game.find<EnchantContentView>());
    screenshot("enchant-after-evolution");
    game.expectInSyncWithServer();

    game.tap("back");
    game.waitFor<CharacterInfoView>();
}

using Evolve = EvolveFixture<Journey>;

TEST_F(Evolve, ALanguageChangeAsTheEvolutionIsCelebratedKeepsItOnceInTheReloadedGame)
{
    game.start("mid");
    openSelection();
    pick(HEDGE_ARCHER);
    pick(SECOND_HEDGE_ARCHER);
    // Another language, chosen as the celebration opens: its reload closes the celebration while the heroes are still
    // loading.
    bool changed = false;
    // The hook runs again and again while the game is driven, and the log line stays there once
    // written. The flag keeps the language change to a single one.
    game.betweenTurns = [&] {
        if (!changed && game.errors.linesWith("Adding popup EvolveSuccessPopUp") > 0) {
            changed = true;
            game.dispatch(LanguageChangeEvent(LanguageChangeEvent::LANGUAGE_CHANGED, "ja"));
        }
    };
    game.tap("evolveForCoins");
    // The preloader is awaited first because the game is in the menu scene already: waiting for
    // that alone could end at once, in the old session.
    game.waitForScene("PRELOADER", 10'000);
    game.waitForScene("GAME_MENU");
    game.runFor(5000);

    EXPECT_FALSE(game.find<RpcErrorPopup>());
    EXPECT_FALSE(game.find<EvolveSuccessPopUp>()) << "the old session's celebration is over";
    EXPECT_EQ(game.profile().lang(), "ja");
    // The reload must not send the evolution a second time, which would ask for materials that are
    // already spent.
    ASSERT_EQ(requestsOf(game, proto::ReqRepType::EvolveCharacter).size(), 1);
    EXPECT_EQ(game.profile().getCharacterById(RUSTY_RAIN)->getRefId(), "rustyRain_2");
    EXPECT_FALSE(game.profile().getCharacterById(HEDGE_ARCHER));
    game.expectInSyncWithServer();
    openEnchant(game, RUSTY_RAIN);
    // The animations follow the card's reference id, so the new hero is drawn and not the one
    // before the evolution.
    EXPECT_EQ(game.find<EnchantCharacterContainer>()->characterLibrary(), "rustyRain_2Animations");
    EXPECT_FALSE(game.find<EvolveSuccessPopUp>()) << "the evolution is celebrated once";
}

TEST_F(Evolve, CardsInATeamAreGreyAndATapDoesNotPickThem)
{
    startEdited(game, "mid", [](proto::PlayerStateTO& state) {
        // One of the two hedge archers is put into a team, which leaves a single usable card for a
        // material that needs two.
        state.profile->teamEntries.push_back({1, {SECOND_HEDGE_ARCHER}});
    });
    openSelection();
    // The card in the team is tapped first. Were it accepted, the list would hold two cards and
    // the button would be on.
    pick(SECOND_HEDGE_ARCHER);
    pick(HEDGE_ARCHER);
    const auto& list = game.named<SelectEvolveCardsView::CandidateList>("monsterList");
    // Stops here if nothing is selected, since the next line reads the first item.
    ASSERT_EQ(list.selectedIndices().size(), 1U);
    EXPECT_EQ(list.selectedItems().front().card->id(), HEDGE_ARCHER);
    EXPECT_FALSE(game.named<Control>("evolveForCoins").isEnabled());
    game.screenshot("evolve-in-team");
}

TEST_F(Evolve, AThirdCardOfAFullMaterialIsPutBackAndNoneLeaveTheButtonsOff)
{
    startEdited(game, "mid", [](proto::PlayerStateTO& state) {
        // A copy of an existing card brings all its other fields along; the id and the reference
        // id are then replaced to make it a third hedge archer of its own.
        auto extra = state.profile->cards.back();
        extra.id = 20;
        extra.refId = "hedgeArcher";
        state.profile->cards.push_back(extra);
    });
    openSelection();
    for (const int id : {int{HEDGE_ARCHER}, int{SECOND_HEDGE_ARCHER}, 20})
        pick(id);
    // Three taps leave two cards selected, as the material takes no more than two, and the buttons
    // stay on.
    EXPECT_EQ(game.named<SelectEvolveCardsView::CandidateList>("monsterList").selectedIndices().size(), 2U);
    EXPECT_TRUE(game.named<Control>("evolveForGems").isEnabled());
    // A tap on a selected card takes it out again. That leaves one of two, so the buttons go off.
    pick(HEDGE_ARCHER);
    EXPECT_FALSE(game.named<Control>("evolveForGems").isEnabled());
}

TEST_F(Evolve, WithoutMaterialsTheScreenSaysSoAndAMaterialShowsWhereItIsWon)
{
    startEdited(game, "mid", [](proto::PlayerStateTO& state) {
        // Removes every hedge archer, so the list has no candidates and its empty text shows.
        std::erase_if(state.profile->cards, [](const auto& card) { return card.refId == "hedgeArcher"; });
    });
    openSelection();
    EXPECT_TRUE(game.find("noCharactersTextGroup"));
    EXPECT_FALSE(game.named<Control>("evolveForCoins").isEnabled());
    game.screenshot("evolve-no-candidates");
    game.tap("hedgeArcherRequired");
    game.waitFor<EvoMaterialDetailsPopUp>();
    game.runFor(800);
    game.screenshot("evolve-material-details");
    // The place where the material is won is itself a way out: tapping it leaves the selection
    // screen.
    game.tap("The Sunken Road");
    game.waitUntilGone<SelectEvolveCardsView>();
    game.expectInSyncWithServer();
}

// Content may come again while a screen still stands over the content before, as a reload's sync brings it: the
// screen's materials and the player keep what they were built over.
TEST_F(Evolve, TwoNewerContentsUnderTheOpenScreenLeaveItsMaterialsAndThePlayerWhole)
{
    game.start("mid");
    openSelection();
    auto& store = GameContent::instance();
    for (int install = 0; install < 2; ++install) {
        auto newer = GameFixture::sampleContent();
        // The version is read afresh in each round, so both contents count as newer. From version
        // 5, the first round installs 6 and the second 7.
        newer.version = store.contentVersion() + 1;
        bool installed = false;
        // The owner goes with both callbacks, and the wait below stays in the same scope, so it is
        // still alive when the installation reports back.
        Owner owner;
        store.takeContent(std::move(newer), {}, {owner, [&] { installed = true; }},
                          {owner, [](const std::string& reason) { ADD_FAILURE() << reason; }});
        game.waitUntil("the content to be installed", [&] { return installed; });
    }
    game.runFor(100);

    game.tap("hedgeArcherRequired");
    game.waitFor<EvoMaterialDetailsPopUp>();
    game.runFor(800);
    // The details are opened from a material that was built before either installation, and must
    // still find its location.
    EXPECT_TRUE(game.shows("The Sunken Road"));
    // Goes through all the player's cards, since each of them was also made over the earlier
    // content; a failure prints the card's id.
    for (const auto& [id, card] : signedInProfile().getCharacters())
        EXPECT_FALSE(card->name().empty()) << id;
}

} // namespace
} // namespace tarrowind
