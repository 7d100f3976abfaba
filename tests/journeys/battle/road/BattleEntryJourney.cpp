/*
 * Walks the way from a map location through the entry screen into a fight, checking the player's
 * stamina, gems and coins, the requests sent and the scene reached. A test first fixes the player
 * with startWith or the "mid" start, then opens the screen or asks to enter directly, and lets
 * game time run before it reads the outcome. Other tests open the refill popup by itself or call
 * the reward list's row builder. Content and player edits come before the screen or popup that has
 * to show them, except where a test checks that an open one follows the change.
 */
#include "engine/ui/PopUpManager.h"
#include "engine/ui/controls/ProgressBar.h"
#include "engine/ui/controls/ToggleButton.h"
#include "game/events/MenuEvents.h"
#include "game/features/battle/entry/GoToBattleContent.h"
#include "game/model/content/GameContent.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/controls/currency/SpendCurrencyButton.h"
#include "game/ui/popups/ErrorPopup.h"
#include "game/ui/popups/currency/NotEnoughCurrencyPopup.h"
#include "game/ui/popups/currency/RefillButton.h"
#include "game/ui/popups/currency/RefillStaminaPopup.h"
#include "game/ui/rewards/BattleRewardListData.h"
#include "game/utils/DeviceHelper.h"
#include "journeys/battle/road/RoadFixture.h"

namespace tarrowind {

using proto::ReqRepType;
using testing::ElementsAre;
using testing::HasSubstr;

struct BattleEntry : Journey {
    void openEntryScreen(const std::string& locationId)
    {
        tapMapLocation(game, locationId);
        game.waitFor<GoToBattleContent>();
        // The content can be found before it has settled, so half a second passes before anyone
        // taps it.
        game.runFor(500);
    }

    int stamina() { return game.player().getCurrentEnergyAmount(); }
};

TEST_F(BattleEntry, TheAttackButtonSpendsStaminaAndReachesARunningFight)
{
    // Ten stamina less this location's price of 5 leaves the 5 expected below, and the same 5 must
    // appear in the usage event.
    startWith(game, 10, 50);
    const int coins = game.profile().coins();
    openEntryScreen("howlingWood");
    EXPECT_FALSE(game.find("quickCombat")) << "it has never been won";

    game.tap("attack");
    waitForFight(game);

    EXPECT_EQ(stamina(), 5);
    EXPECT_EQ(game.profile().gems(), 50);
    EXPECT_EQ(game.profile().coins(), coins);
    EXPECT_EQ(game.profile().lastLocationRefId(), "howlingWood");
    EXPECT_EQ(game.player().playerTokens().getCookie("howlingWood"), "true");
    // Once the fight runs, the map's texture manager must hold nothing, so leaving the map has to
    // release its textures.
    EXPECT_THAT(WorldMapAssets::manager().getTextures(""), testing::IsEmpty());
    EXPECT_EQ(game.get<BattleModel>().backgroundBackWidth, 2400);
    EXPECT_THAT(usageEvents(game, "enter_battle"),
                ElementsAre(AllOf(HasSubstr("\"currentStamina\":5"), HasSubstr("\"locationId\":\"howlingWood\""))));
    game.expectInSyncWithServer();
}

TEST_F(BattleEntry, AReplyThatComesAfterTheLoaderIsWaitedFor)
{
    startWith(game, 10, 50);
    const int coins = game.profile().coins();
    // The reply takes 4000 ms. After 3000 ms the loader must still be the current scene, and the
    // fight may start only when the reply is in.
    game.addFault({.operation = ReqRepType::EnterLocation, .delay = 4000});

    askToEnter(game, "ghastlands1");
    game.runFor(3000);
    EXPECT_EQ(GameMonitor::currentSceneName(), "BATTLE_LOADER");

    waitForFight(game);
    EXPECT_EQ(stamina(), 8);
    EXPECT_EQ(game.profile().coins(), coins);
    game.expectInSyncWithServer();
}

TEST_F(BattleEntry, ARefusedEntryStopsTheChainAndTheReloadReturnsThePrice)
{
    startWith(game, 10, 50);
    // An ongoing battle planted in the server's account makes it refuse the entry. The client is
    // not told beforehand, so it sends the request and goes as far as the loader.
    game.server().editAccount([](auto& account) { account.progress->state->ongoingBattle.emplace(); });
    game.errors.expect("Failed to enter location, server returned EnterLocationResult  2.");

    askToEnter(game, "ghastlands1");
    game.waitFor<RpcErrorPopup>();
    // The error popup alone does not prove that the chain stopped. Three more seconds show that no
    // later step builds battle layers behind it.
    game.runFor(3000);
    EXPECT_EQ(GameMonitor::currentSceneName(), "BATTLE_LOADER");
    EXPECT_TRUE(game.get<BattleModel>().layers().empty());

    // The obstacle goes before the confirmation, because that tap reloads the account from the
    // server. The reload brings stamina back to 10, and the last entry shows that the location can
    // be entered again.
    game.server().editAccount([](auto& account) { account.progress->state->ongoingBattle.reset(); });
    game.tap("confirmButton");
    game.waitForScene("GAME_MENU");
    EXPECT_EQ(stamina(), 10);
    enterLocation(game, "ghastlands1");
}

TEST_F(BattleEntry, ABrokenRuleCostsNothingAndLeavesAUsableMenu)
{
    startWith(game, 10, 4);

    // Each refusal is raised on the client: after all three, stamina is still 10 and no
    // EnterLocation request has been sent.
    game.errors.expect("rule error 303");
    askToEnter(game, "crownArena", proto::Currency::CurrencyGems);
    game.runFor(1500);
    EXPECT_EQ(game.profile().gems(), 4);

    game.errors.expect("rule error 407");
    askToEnter(game, "winterThrone");
    game.runFor(1500);

    game.errors.expect("rule error 301");
    // Copied before the team is emptied, so that the same characters can be put back for the
    // closing fight.
    const auto team = game.profile().currentTeamCharacterIds();
    game.profile().setCurrentTeamCharacterIds({});
    askToEnter(game, "ghastlands1");
    game.runFor(1500);

    EXPECT_EQ(stamina(), 10);
    EXPECT_TRUE(requestsOf(game, ReqRepType::EnterLocation).empty());

    // With the team restored, the ordinary way through the screen must work, which shows that the
    // three refusals left no lock or half-open scene behind.
    game.profile().setCurrentTeamCharacterIds(team);
    openEntryScreen("ghastlands1");
    game.tap("attack");
    waitForFight(game);
}

TEST_F(BattleEntry, AMissingBackgroundIsReportedAndTheFightGoesOn)
{
    game.start("mid");
    // The content is handed out as const, so the cast is needed to change it in place. It must
    // happen before the entry, which reads the background's name.
    const_cast<proto::LocationTO*>(GameContent::instance().getMapLocation("ghastlands1"))->battleBg = "nowhere";
    game.errors.expect("No background textures found for nowhere");
    game.errors.allow("nowhere");

    enterLocation(game, "ghastlands1");

    // Without textures the model falls back to the width of the game instead of a picture's width.
    EXPECT_EQ(game.get<BattleModel>().backgroundBackWidth, DeviceHelper::gameWidth());
}

TEST_F(BattleEntry, TheScreenComesBackFromTheTeamSwapAndRefusesAnEmptyTeam)
{
    game.start("mid");
    openEntryScreen("ghastlands3");

    game.tap("teamSlot1");
    game.waitUntilGone<GoToBattleContent>();
    game.runFor(500);
    // The team menu has replaced the entry screen, so the way back is the menu's own PREVIOUS
    // switch. It yields a new screen, and the button is therefore looked up only afterwards.
    game.dispatch(GameMenuSceneSwitchEvent(GameMenuSceneSwitchEvent::SHOW, MenuId::PREVIOUS, {}, true));
    const auto screen = game.waitFor<GoToBattleContent>();
    game.runFor(500);
    const auto attack = game.find<SpendCurrencyButton>();
    EXPECT_EQ(attack->amount(), 3);
    EXPECT_TRUE(attack->isEnabled());

    // Taking out the character behind the second toggle leaves no team, which must disable the
    // attack at once, without reopening the screen.
    game.tap(*game.findAll<ToggleButton>(screen.get()).at(1));
    game.runFor(100);
    EXPECT_FALSE(attack->isEnabled());
    EXPECT_TRUE(game.shows("None"));
}

TEST_F(BattleEntry, UnlimitedStaminaMakesTheFightFreeUntilItRunsOut)
{
    startWith(game, 0, 50);
    // Ten seconds on the server's clock, in milliseconds. The product is set before the screen
    // opens, so the first price shown is 0.
    const auto expiry = toInt64(GameClock::instance().serverTime()) + 10'000;
    game.player().setExpirationProduct({.productId = "staminaBronze", .expiryTime = expiry});

    openEntryScreen("ghastlands3");
    EXPECT_EQ(game.find<SpendCurrencyButton>()->amount(), 0);
    // Eleven seconds carry the clock past the expiry while the screen stays open, so the button
    // has to return to the price of 3 by itself.
    game.runFor(11'000);
    EXPECT_EQ(game.find<SpendCurrencyButton>()->amount(), 3);
}

TEST_F(BattleEntry, ShortStaminaOffersARefillThatCanBeDeclinedOrBought)
{
    startWith(game, 1, 50);
    // One point is already there, so a refill has to add the cap less one.
    const int missing = static_cast<int>(game.profile().energy().getMaxCap()) - 1;
    openEntryScreen("ghastlands3");

    game.tap("attack");
    game.tap("closeButton");
    game.waitUntilGone<RefillStaminaPopup>();
    EXPECT_EQ(game.profile().gems(), 50);

    game.tap("attack");
    game.tap("refillButton");
    game.waitUntil("the refill", [&] { return game.player().isCurrentEnergyFull(); });
    // One gem buys two points and an odd point costs a whole gem: 9 missing points cost 5, and so
    // do 10.
    EXPECT_EQ(game.profile().gems(), 50 - (missing + 1) / 2);
    // Buying the refill does not continue into the fight. The player has to tap the attack again.
    EXPECT_TRUE(requestsOf(game, ReqRepType::EnterLocation).empty());

    game.tap("attack");
    waitForFight(game);
    game.expectInSyncWithServer();
}

TEST_F(BattleEntry, ARefillBeyondThePlayersGemsSendsNothing)
{
    // One point is too little for the price of 3, and two gems are too few for the refill, so both
    // shortages meet in one chain of popups.
    startWith(game, 1, 2);
    openEntryScreen("ghastlands3");

    game.tap("attack");
    game.tap("refillButton");
    game.waitFor<NotEnoughCurrencyPopup>();

    EXPECT_EQ(game.profile().gems(), 2);
    EXPECT_TRUE(requestsOf(game, ReqRepType::BuyEnergyByGems).empty());
    // The entry screen beneath the popups must stay usable after the failed purchase.
    EXPECT_TRUE(game.find<SpendCurrencyButton>()->isEnabled());
}

TEST_F(BattleEntry, TheRefillOfferFollowsTheStaminaAndStaysWithinTheStore)
{
    game.start("mid");
    const int cap = static_cast<int>(game.profile().energy().getMaxCap());
    const auto setStamina = [&](int points, int storeCap) {
        // Stamina is not stored as a number but follows from the time since the last harvest, at
        // one point per 120,000 ms. Negative points put that time in the future.
        game.profile().setEnergy({storeCap, toInt64(GameClock::instance().serverTime()) - points * 120'000});
    };
    PopUpManager::instance().addPopUp(make<RefillStaminaPopup>());
    const auto button = game.waitFor<RefillButton>();
    EXPECT_EQ(button->amount(), 0);
    game.tap("closeButton");
    game.waitUntilGone<RefillStaminaPopup>();

    struct Case {
        int stamina, storeCap, gems;
    };
    // The popup opens on an empty store and stays open through all the cases, so each new price
    // must come from its own refresh within 1100 ms.
    setStamina(0, cap);
    PopUpManager::instance().addPopUp(make<RefillStaminaPopup>());
    // Three missing points cost (3 + 1) / 2 = 2 gems. Minus ten is priced like an empty store, not
    // as ten points more. Cap + 5 in a store of cap + 20 costs nothing, while counting up to the
    // store's size would make 15 missing points and 8 gems.
    for (const Case& row : {Case{cap - 3, cap, 2}, Case{-10, cap, (cap + 1) / 2}, Case{cap + 5, cap + 20, 0}}) {
        setStamina(row.stamina, row.storeCap);
        game.runFor(1100);
        EXPECT_EQ(game.find<RefillButton>()->amount(), row.gems) << "with " << row.stamina;
    }
}

TEST_F(BattleEntry, RewardsAreFilteredMergedAndOrdered)
{
    using enum proto::ChanceRewardTypeTO;
    game.start("mid");
    // Eleven descriptions give seven rows. "won", "notYet" and "theFool" drop out, and the two
    // "chanceHigh" entries of emberDust merge into 2 + 3 = 5. The "chanceLow" 7 of the same
    // resource keeps a row of its own, because the chance differs.
    const std::vector<proto::RewardChanceDescriptionTO> descriptions{
        {"chanceHigh", 2, TypeResource, "emberDust"},
        {"chanceLow", 1, TypeCard, "pikeWarden"},
        {"chanceHigh", 3, TypeResource, "emberDust"},
        {"chanceLow", 7, TypeResource, "emberDust"},
        {"chanceLow", 1, TypeResource, "ankh"},
        {"chanceLow", 9, TypeGems, "won", "theOldTower"},
        {"chanceLow", 9, TypeGems, "notYet", {}, "winterThrone"},
        {"chanceLow", 4, TypeGems, "unlocked", "theOldTower", "ghastlands1"},
        {"chanceLow", 1, TypeCard, "emberDrake"},
        {"chanceLow", 1, TypeTarot, "theFool"},
        {"chanceLow", 1, TypeTarot, "theMoon", "winterThrone"},
    };

    std::vector<std::string> rows;
    for (const auto& row : rewardRowsFor(game.player(), descriptions))
        rows.push_back(*row.rewardData.rewardId + " " + std::to_string(row.maxAmount));

    // The order is neither that of the input nor purely by type: one card comes before the gems
    // and the other after a resource.
    EXPECT_THAT(rows, ElementsAre("theMoon 1", "emberDrake 1", "unlocked 4", "ankh 1", "pikeWarden 1", "emberDust 5",
                                  "emberDust 7"));
}

TEST_F(BattleEntry, AGuaranteeShowsItsProgressAndThenItsCompletion)
{
    game.start("mid");
    game.player().updateRewardGuaranteeChanceData("ghastlands1", {});
    openEntryScreen("ghastlands1");
    // The search is limited to the entry screen, so a progress bar elsewhere in the menu cannot
    // answer for it.
    const auto bar = game.find<ProgressBar>(game.find<GoToBattleContent>().get());
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->value(), 1);
    EXPECT_EQ(bar->maximum(), 3);
    EXPECT_FALSE(game.find("guaranteeComplete"));

    game.tap("close");
    game.waitUntilGone<GoToBattleContent>();
    // With the one before, these make four updates against a maximum of 3, so the reopened screen
    // must replace the bar with the completion mark.
    for (int win = 0; win < 3; ++win)
        game.player().updateRewardGuaranteeChanceData("ghastlands1", {});
    openEntryScreen("ghastlands1");
    EXPECT_FALSE(game.find<ProgressBar>(game.find<GoToBattleContent>().get()));
    EXPECT_TRUE(game.find("guaranteeComplete"));
}

TEST_F(BattleEntry, ALongRewardListScrollsToItsEndByItself)
{
    game.start("mid");
    auto& rewards =
        const_cast<proto::LocationTO*>(GameContent::instance().getMapLocation("ghastlands1"))->rewardsDescription;
    // Four more rows make the list taller than its view. Without an overflow the end would be 0
    // and the check for a position above 0 would fail.
    for (const char* resource : {"ironBark", "riverPearl", "moonSilver", "ankh"})
        rewards.push_back({"chanceLow", 1, proto::ChanceRewardTypeTO::TypeResource, resource});
    openEntryScreen("ghastlands1");
    const auto list = game.find<List<BattleRewardListData>>();
    const double end = list->maxVerticalScrollPosition();
    // The list takes 150 ms for each unit of its scroll range, so an end of 40 would take 6000 ms.
    // Half of that must land strictly between the two ends.
    const double duration = end * 150;

    game.runFor(duration / 2);
    EXPECT_GT(list->verticalScrollPosition(), 0);
    EXPECT_LT(list->verticalScrollPosition(), end);
    game.runFor(duration / 2);
    EXPECT_EQ(list->verticalScrollPosition(), end);
}

} // namespace tarrowind
