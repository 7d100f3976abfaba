/*
 * Plays the team, growth, collection, tarot, shop, draw and arena screens as a player would and
 * hands each stop to look() under a name of its own. Most suites are a shared fixture laid over
 * Tour, so one set of steps runs once per entry of EACH_SCREEN. A test prepares an account, starts
 * the game, then alternates taps with waits for the popup or scene that must follow. Steps within
 * a test build on each other: purchases, sales and emptied balances stay in the profile, so the
 * shortfalls come after whatever still needs the money.
 */
#include "engine/ui/controls/ProgressBar.h"
#include "game/features/arena/entry/GoToPvPContent.h"
#include "game/features/arena/harvest/HarvestInfoPopUp.h"
#include "game/features/arena/layers/PVPLayers.h"
#include "game/features/battle/popups/PVPMasterPopUp.h"
#include "game/features/collection/details/ArcanaDetailsPopUp.h"
#include "game/features/collection/details/ArcanaPopUpCharacterStatsContainer.h"
#include "game/features/collection/tarot/RefillTarotCardPopUp.h"
#include "game/features/draws/AvailableRaces.h"
#include "game/features/draws/CallToArmsBulkWinPopUp.h"
#include "game/features/draws/CallToArmsWinPopUp.h"
#include "game/features/growth/evolve/EvoMaterialDetailsPopUp.h"
#include "game/features/growth/evolve/EvolveSuccessPopUp.h"
#include "game/features/growth/resources/EnchantmentResourcesPurchasePopUp.h"
#include "game/features/growth/resources/ResourceDetailsPopup.h"
#include "game/features/shop/timed/ActiveTimedProductPackagesContainer.h"
#include "game/features/team/AllHeroesView.h"
#include "game/features/team/popups/CharacterDetailsInfoPopUp.h"
#include "game/features/team/popups/SellHeroPopUp.h"
#include "game/model/player/GamePlayer.h"
#include "game/ui/popups/LeaderSkillInfoPopUp.h"
#include "game/ui/popups/currency/NotEnoughCurrencyPopup.h"
#include "journeys/arena/ArenaSteps.h"
#include "journeys/collection/BookFixture.h"
#include "journeys/collection/TarotFixture.h"
#include "journeys/draws/DrawsFixture.h"
#include "journeys/growth/GrowthFixture.h"
#include "journeys/shop/ShopSteps.h"
#include "journeys/team/TeamFixture.h"
#include "journeys/tour/Tour.h"
#include "support/driver/BattleRoadSteps.h"
#include "support/driver/MapSteps.h"

namespace tarrowind {
namespace {

// The parameter itself ends the test's name, so each value in EACH_SCREEN must be unique and made
// of letters, digits and underscores, as GoogleTest demands of names.
const auto byShape = [](const auto& info) { return info.param; };

using TourOfTheTeam = TeamFixture<Tour>;
// The empty first argument leaves out the prefix, so a test is listed as
// TourOfTheTeam.EditSwapCompareInformAndSell/ followed by the shape. Each suite needs its own
// instantiation, because GoogleTest ties the values to the suite's name.
INSTANTIATE_TEST_SUITE_P(, TourOfTheTeam, EACH_SCREEN, byShape);

// Goes from the team editor over the swap and comparison to the hero list. The sale comes last
// because it removes Moss Back, whom the swap screen needs earlier on.
TEST_P(TourOfTheTeam, EditSwapCompareInformAndSell)
{
    // Lantern stands in both teams, and the first holds three heroes, which the look at a single
    // hero below relies on.
    startWithTeams({{RUSTY_RAIN, LANTERN, REED_WHISPER}, {LANTERN, PIKE_WARDEN}});
    go("button_team");
    look("team-edit");
    go("leaderSkillImage");
    game.waitFor<LeaderSkillInfoPopUp>();
    lookAndClose("team-leader-skill", "closeButton");

    go("teamSlot1");
    look("team-swap");
    tapCard(HEDGE_ARCHER);
    look("team-compare");
    // Slot 4 lies beyond the three heroes of the first team, whether slots count from 0 or 1, so
    // Moss Back is shown without a hero to compare him with.
    go("currentSlot4");
    tapCard(MOSS_BACK);
    look("team-single");
    go("infoButton");
    game.waitFor<CharacterInfoView>();
    look("team-hero-info");
    // The next part starts from a button of the menu, so the screens opened on the way here are
    // left one by one first.
    go("back");
    go("back");
    go("close");

    go("button_all-heroes");
    look("heroes");
    openInfo(RUSTY_RAIN);
    look("hero-info");
    go("LEADER_SKILL_DETAILS");
    look("hero-leader-skill");
    go("STORY_DETAILS");
    look("hero-story");
    go("help");
    game.waitFor<CharacterDetailsInfoPopUp>();
    lookAndClose("hero-details", "closeButton");
    go("back");

    // Moss Back is in neither of the teams set up at the start, which makes him the hero to sell.
    openInfo(MOSS_BACK);
    go("sellButton");
    game.waitFor<SellHeroPopUp>();
    look("hero-sell");
    game.tap("confirmSale");
    game.waitFor<AllHeroesView>();
    look("heroes-after-sale");
    // Asks the profile and not the list, so a card that merely is no longer drawn would not be
    // enough.
    EXPECT_FALSE(game.profile().hasCharacter(MOSS_BACK));
}

using TourOfGrowth = EvolveFixture<Tour>;
INSTANTIATE_TEST_SUITE_P(, TourOfGrowth, EACH_SCREEN, byShape);

TEST_P(TourOfGrowth, AnEnchantAndAnEvolution)
{
    // With every resource at 0, the first tap on confirmEnchant leads to the purchase of what is
    // lacking, which the tour wants to see before the enchantment itself.
    startEdited(game, "mid", [](proto::PlayerStateTO& state) { setResources(state, 0); });
    openEnchant(game, LANTERN);
    look("enchant");
    game.tap("needed_ironBark");
    game.waitFor<ResourceDetailsPopup>();
    lookAndClose("enchant-resource", "closeButton");
    game.tap("confirmEnchant");
    game.waitFor<EnchantmentResourcesPurchasePopUp>();
    look("enchant-shortfall", 500);
    game.tap("buyMissing");
    game.waitUntilGone<EnchantmentResourcesPurchasePopUp>();

    // The same button a second time: the resources are bought by now, so it leads on to the yes or
    // no question.
    game.tap("confirmEnchant");
    game.waitFor<ConfirmOrCancelPopup>();
    look("enchant-choice", 500);
    game.tap("Yes");
    game.waitUntilGone<ConfirmOrCancelPopup>();
    look("enchant-result", 300);
    game.runFor(2000);
    // The 8 depends on Lantern's level in the "mid" account and on the one enchantment confirmed
    // above, so a change to that account moves it.
    EXPECT_EQ(game.profile().getCharacterById(LANTERN)->getLevel(), 8);

    // The evolution starts from a fresh session, so openSelection does not meet the enchant result
    // still on the screen.
    game.restart();
    openSelection();
    look("evolve-selection");
    game.tap("hedgeArcherRequired");
    game.waitFor<EvoMaterialDetailsPopUp>();
    lookAndClose("evolve-material", "closeButton");
    // The evolution takes two Hedge Archers, which are separate heroes with separate ids, and both
    // are picked before it is paid for.
    pick(HEDGE_ARCHER);
    pick(SECOND_HEDGE_ARCHER);
    look("evolve-chosen", 0);
    game.tap("evolveForCoins");
    game.waitFor<EvolveSuccessPopUp>();
    // Both looks follow one animation, and their delays add up: the flash is seen 2900 after the
    // popup is found, the success a further 1500 later, at 4400. Changing the first delay shifts
    // the second look as well.
    look("evolve-flash", 2900);
    look("evolve-success", 1500);
    game.tap("evolveConfirm");
    game.waitUntilGone<EvolveSuccessPopUp>();
    look("enchant-after-evolution", 1500);
    // The hero is still found under the id from before the evolution; what has moved on is the ref
    // id.
    EXPECT_EQ(game.profile().getCharacterById(RUSTY_RAIN)->getRefId(), "rustyRain_2");
}

using TourOfTheBook = BookFixture<Tour>;
INSTANTIATE_TEST_SUITE_P(, TourOfTheBook, EACH_SCREEN, byShape);

TEST_P(TourOfTheBook, PagesDetailsAndAClaimedReward)
{
    // The card is added before the game starts, so the session opens with Rusty Rain's third stage
    // owned, the stage tapped near the end of the test.
    startEdited(game, "mid",
                [](proto::PlayerStateTO& state) { state.playerTokens->ownedCardRefId.push_back("rustyRain_3"); });
    openBook();
    look("book-claimable");
    game.tap("firstCompanyRewards");
    // Waits for the player's record of the claim instead of a popup, so the next look cannot come
    // before the claim has counted.
    game.waitUntil("the reward", [&] { return game.player().hasClaimedCollectionReward("firstCompany"); });
    look("book-claimed", 600);

    choose("humanTab");
    look("book-race");
    choose("book-arrowRight");
    look("book-race-page2");
    choose("highPlacesEntry");
    look("book-locked");

    // The tour stands on the locked entry at this point, so the first company is chosen again to
    // bring back the page with Rusty Rain's tile.
    choose("firstCompanyEntry");
    game.tap("rustyRainTile");
    game.waitFor<ArcanaDetailsPopUp>();
    look("book-details", 1500);
    game.tap("rustyRain_3Stage");
    look("book-details-last-stage", 2000);
    game.tap("bioButton");
    game.waitFor<CharacterBioPopUp>();
    lookAndClose("book-bio", "closeButton");
}

using TourOfTarot = TarotFixture<Tour>;
INSTANTIATE_TEST_SUITE_P(, TourOfTarot, EACH_SCREEN, byShape);

TEST_P(TourOfTarot, ListInformationEquippingAndARefill)
{
    // A card with uses already spent is what gives the refill further down something to restore.
    startWithAUsedPriestess();
    openTarotScreen();
    look("tarot");
    game.tap("theEmpressThumb");
    look("tarot-locked", 600);
    game.tap("strengthThumb");
    game.tap("EQUIP");
    look("tarot-equipped", 600);
    game.tap("tarotLocation");
    look("tarot-locations", 600);
    game.tap("tarotDesc");

    game.tap("theHighPriestessThumb");
    look("tarot-used", 600);
    game.tap("refillTarot");
    game.waitFor<RefillTarotCardPopUp>();
    look("tarot-refill", 800);
    game.tap("refillButton");
    game.waitUntilGone<RefillTarotCardPopUp>();
    look("tarot-refilled", 1500);
    // Reads the label on the screen, so the refill must have reached the view as well as the
    // account.
    EXPECT_EQ(text("tarotUsesLeft"), "3/3");
}

using TourOfTheShop = ShopSteps<Tour>;
INSTANTIATE_TEST_SUITE_P(, TourOfTheShop, EACH_SCREEN, byShape);

TEST_P(TourOfTheShop, TabsPurchasesAFlashSaleAndShortfalls)
{
    game.start("mid");
    openShop();
    look("shop-coins");
    // Naming std::string as the type matters: with auto, tab would be a const char* and "shop-" +
    // tab would not compile.
    for (const std::string tab : {"stamina", "quickCombat"}) {
        game.tap(tab);
        look("shop-" + tab, 500);
    }

    // The loop ends on the quick combat tab, so the coins tab has to be opened again.
    game.tap("coins");
    game.tap("coinsBronze");
    game.waitFor<ConfirmOrCancelPopup>();
    look("shop-confirm");
    game.tap("confirmButton");
    game.waitFor<ShopCoinsPurchaseSuccessfulPopUp>();
    lookAndClose("shop-bought", "okButton");

    game.tap("cardsGoldSaleStrip");
    game.waitFor<ShopBuyCharacterConfirmPopUp>();
    look("shop-flash-sale-confirm");
    game.tap("confirmButton");
    // The purchase is still under way while this popup shows; the look and the check of the card
    // have to wait for its end.
    game.waitUntilGone<InProgressPopup>();
    look("shop-flash-sale-bought");
    EXPECT_TRUE(game.player().playerTokens().hasOwnedCard("sunmane"));

    game.tap("stamina");
    buy("staminaGoldSaleStrip");
    game.waitFor<ActiveTimeProductDetailsPopUp>();
    lookAndClose("shop-package-bought", "closeButton");

    // From here on purchases are meant to fail, so this comes after all that are meant to succeed.
    // Gems and coins are emptied one after the other because coinsGold is paid in gems and
    // quickCombatBronze in coins.
    game.profile().spendGems(game.profile().gems(), "test");
    game.tap("coins");
    game.tap("coinsGold");
    game.waitFor<NotEnoughCurrencyPopup>();
    lookAndClose("shop-short-of-gems", "closeButton");
    game.profile().spendCoins(game.profile().coins(), "test");
    game.tap("quickCombat");
    game.tap("quickCombatBronze");
    game.waitFor<NotEnoughCurrencyPopup>();
    lookAndClose("shop-short-of-coins", "closeButton");

    // The package's button lies on the map, so the shop has to be gone before it is looked at and
    // tapped.
    game.tap("close");
    game.waitUntilGone<ShopContent>();
    look("shop-package-on-map", 1500);
    game.tap("timedPackage2");
    game.waitFor<ActiveTimeProductDetailsPopUp>();
    lookAndClose("shop-package-details", "closeButton");
}

using TourOfDraws = DrawsFixture<Tour>;
INSTANTIATE_TEST_SUITE_P(, TourOfDraws, EACH_SCREEN, byShape);

TEST_P(TourOfDraws, ADrawAPackAndAShortfall)
{
    game.start("mid");
    open();
    look("cta");
    game.tap("ctaRacesHelp");
    game.waitFor<AvailableRacesInfoPopUp>();
    lookAndClose("cta-races", "closeButton");

    startDraw("COINS");
    // No delay, so the cards are seen before the tap turns one of them.
    look("cta-cards", 0);
    game.tap("ctaCard1");
    // Taken before the wait for the win popup, to see the revealed card on its own first.
    look("cta-revealed", 1300);
    game.waitFor<CallToArmsWinPopUp>();
    look("cta-won", 1500);
    game.tap("ctaWinBack");
    // The next draw can only start from the main state, to which the screen returns some time
    // after the tap.
    waitForState(State::Main);

    startDraw("BULK_COINS");
    game.tap("ctaCard0");
    const auto pack = game.waitFor<CallToArmsBulkWinPopUp>();
    look("cta-pack-opens", 1500);
    // The popup exists before its heroes are all dealt and takes no touches until then; an earlier
    // tap on the confirm button would be lost.
    game.waitUntil("the heroes to be dealt", [&] { return pack->touchable(); });
    look("cta-pack");
    game.tap("ctaBulkConfirm");
    waitForState(State::Main);

    game.profile().spendCoins(game.profile().coins(), "test");
    // Tapped directly and not through startDraw, because without coins no draw begins and the
    // popup comes instead.
    game.tap("COINS");
    game.waitFor<NotEnoughCurrencyPopup>();
    lookAndClose("cta-short", "closeButton");
}

// An empty type gives these tests a suite name of their own. No special fixture is needed, since
// the arena's steps are free functions that take the game.
struct TourOfTheArena : Tour {};
INSTANTIATE_TEST_SUITE_P(, TourOfTheArena, EACH_SCREEN, byShape);

/// The player holds the third layer since half a day, and held the two below it before.
TEST_P(TourOfTheArena, HarvestLayersAndTheirReclaims)
{
    // One hour in milliseconds: 60 * 60 * 1000.
    constexpr std::int64_t HOUR_LENGTH = 3'600'000;
    game.installAccount("all");
    // The account is edited between its installation and the start, so that the session opens with
    // the occupied layers already in place.
    game.server().editAccount([this](auto& account) {
        const auto now = static_cast<std::int64_t>(game.settings.virtualStartTime);
        // Layers count from 0, so 2 is the third. The time is taken from the virtual start time
        // and not from the real clock: 12 * 3'600'000 puts it 43'200'000 ms earlier on every run.
        account.progress->state->profile->pvpOccupyTO = {{"crownArena", 2, now - 12 * HOUR_LENGTH}};
        account.progress->state->pvpPreviousOccupiedLocations = {
            {"crownArena", {{0, 12 * HOUR_LENGTH}, {1, 30 * HOUR_LENGTH}}}};
    });
    game.start();
    storeAMatch(game);
    showOnMap(game, "crownArena");
    game.waitFor("harvestReady");
    look("pvp-harvest-ready");
    game.tap("crownArena");
    game.waitFor("harvestBar");
    look("pvp-harvest");
    game.tap("harvest");
    look("pvp-harvested", 3000);

    game.tap("layers");
    game.waitFor<PVPLayers>();
    look("pvp-layers");
    // The offer rests on the two previously occupied layers written into the account above.
    EXPECT_TRUE(game.shows("Reclaim"));
    game.tap("help");
    game.waitFor<HarvestInfoPopUp>();
    lookAndClose("pvp-harvest-info", "closeButton");
    game.tap("changeGroup");
    game.waitFor<ConfirmOrCancelPopup>();
    // Cancelled and not confirmed, so the tour stays with the same group and can go on to the
    // fight from here.
    lookAndClose("pvp-change-group", "cancelButton");
    game.tap("fight");
    game.waitFor<GoToPvPContent>();
    look("pvp-entry");
}

TEST_P(TourOfTheArena, AClimbToTheTopWithItsChoicesAndTheMasterPopup)
{
    game.start("all");
    tapMapLocation(game, "crownArena");
    game.waitFor<GoToPvPContent>();
    game.runFor(1000);
    game.tap("attackForCoins");
    waitForFight(game);
    look("pvp-battle");
    // The climb belongs to the helper, so the look at the protect choice is handed in as a
    // callback that runs while the choice is up.
    climbToTheTop(game, [this] { look("pvp-protect-choice", 500); });
    look("pvp-master");
    game.tap("confirmButton");
    game.waitForScene("BATTLE_PVP_COMPLETE");
    look("pvp-end");
    game.tap("confirm");
    game.waitForScene("GAME_MENU");
}

TEST_P(TourOfTheArena, AQuickCombatAndItsResult)
{
    game.start("mid");
    openQuickCombat(game, "ghastlands2");
    look("quick-combat");
    game.tap("quickCombatCoins");
    look("quick-combat-fighting");
    // The fighting look above has to fit in before this scene arrives; the 10'000 bounds how long
    // the combat may take.
    game.waitForScene("BATTLE_COMPLETE", 10'000);
    look("quick-combat-won");
    // The button named confirm serves for both "Next" and "Close". An extra page may come before
    // the rewards, and waiting for "Close" makes sure that the last tap leaves the result instead
    // of turning a page.
    if (game.shows("Next"))
        game.tap("confirm");
    game.waitFor("Close");
    look("quick-combat-rewards");
    game.tap("confirm");
    game.waitForScene("GAME_MENU");
}

} // namespace
} // namespace tarrowind
