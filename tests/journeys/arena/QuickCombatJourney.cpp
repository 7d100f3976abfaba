/*
 * Settles fights from the entry popup without playing them, and checks that the game and the test
 * server still agree afterwards. The fee and the energy are spent in the game at the tap, the
 * request may wait in a queue, and the result scene follows once the reply is in and the fighting
 * screen has run its time. The tests put a gift, an absence, a package's end or a reload into the
 * gaps between these steps. Account edits come before the start, and delays and forced answers
 * before the step they are meant for.
 */
#include "devserver/Periods.h"
#include "game/core/GameMonitor.h"
#include "game/features/arena/quickcombat/QuickCombatConfirmPopUp.h"
#include "game/features/battle/entry/GoToBattleContent.h"
#include "game/features/settings/language/LanguageChangeEvent.h"
#include "game/model/QuickCombatModel.h"
#include "game/model/content/GameContent.h"
#include "game/model/player/GamePlayer.h"
#include "game/services/notifications/NotificationManager.h"
#include "game/shell/banner/Notification.h"
#include "game/ui/controls/currency/SpendCurrencyButton.h"
#include "game/ui/popups/ErrorPopup.h"
#include "journeys/arena/ArenaSteps.h"
#include "journeys/settings/SettingsSteps.h"
#include "support/driver/Journey.h"
#include "support/driver/MapSteps.h"
#include "support/driver/SessionSteps.h"

namespace tarrowind {

namespace {

using proto::ReqRepType;

/// A player who has beaten the marsh and comes back to settle it at once.
struct QuickCombat : JourneyOnEachScreen {
    static constexpr char LOCATION[] = "ghastlands2";

    void openPopup(const std::string& locationId = LOCATION) { openQuickCombat(game, locationId); }

    // The location has to exist in the loaded content, as the result is dereferenced unchecked.
    // Expected prices are read from here and not written into the tests.
    const proto::LocationTO& location() { return *GameContent::instance().getMapLocation(LOCATION); }
    // Looked up at each call, so amounts and states are read as they stand then, even after a
    // package has ended.
    SpendCurrencyButton& button(const std::string& name) { return game.named<SpendCurrencyButton>(name); }
    int stamina() { return game.player().getCurrentEnergyAmount(); }

    /// A banner's gift shows just before the choice, and claims itself about 3.7 s later, while the fight whose reply
    /// takes so many milliseconds is still on screen.
    void claimAGiftDuringTheFight(std::int64_t replyDelay)
    {
        openPopup();
        game.server().notify({.notificationType = proto::NotificationTypeTO::GemsReward,
                              .message = "A gift from the keepers of the tower",
                              .title = "Gift",
                              .autoClaim = true,
                              .resourceRewardNotification = proto::ResourceRewardNotificationTO{.amount = 25}});
        game.player().saveTeamSwitch();
        game.waitFor<Notification>();
        // The delay decides which comes first, with the claim about 3.7 s after the banner and the
        // fighting screen lasting 3.5 s beyond the reply. A delay of 1000 brings the reply at 1 s
        // and the screen's end at 4.5 s, so the claim falls after the verdict; 6000 puts the claim
        // before it.
        game.addFault({.operation = ReqRepType::QuickCombat, .delay = replyDelay});
        game.tap("quickCombatCoins");
        game.waitUntil(
            "the gift's claim", [] { return NotificationManager::instance().notificationCount() == 0; }, 10'000);
        ASSERT_TRUE(game.find<QuickCombatConfirmPopUp>()) << "claimed while the fight shows";
    }

    /// Gives the player a running package of this product for so many milliseconds.
    void grantPackage(const std::string& productId, std::int64_t milliseconds)
    {
        // The end is an absolute time reckoned from the game's start clock, so 60'000 ends one
        // minute after the start, however long the test takes to open the popup. It is added to
        // the expirations already there. Call this after installAccount and before start.
        game.server().editAccount([&](auto& account) {
            const auto now = static_cast<std::int64_t>(game.settings.virtualStartTime);
            account.progress->state->shopProductExpirations.push_back({productId, now + milliseconds});
        });
    }
};

TEST_P(QuickCombat, CoinsAreSpentOnConfirmAndTheRewardsFollowTheFight)
{
    game.start("mid");
    openPopup();
    screenshot("quick-combat-confirm");
    EXPECT_TRUE(button("quickCombatGems").visible());
    EXPECT_EQ(button("quickCombatCoins").amount(), location().quickCombatCoinsCost.value_or(0));

    const int coins = game.profile().coins();
    const int gems = game.profile().gems();
    const int energy = stamina();
    // Two seconds without a reply leave time to see what the game does by itself: the checks after
    // two frames read balances that the fight's answer has not touched.
    game.addFault({.operation = ReqRepType::QuickCombat, .delay = 2000});
    const Point coinsButton = game.find("quickCombatCoins")->boundsIn(nullptr).center();
    game.tapAt(coinsButton);
    game.tapAt(coinsButton);
    game.runFrames(2);

    EXPECT_EQ(game.profile().coins(), coins - location().quickCombatCoinsCost.value_or(0)) << "paid on confirm";
    EXPECT_EQ(game.profile().gems(), gems);
    EXPECT_EQ(stamina(), energy - location().energyCost);
    EXPECT_EQ(game.profile().lastLocationRefId(), LOCATION);
    game.runFor(1000);
    screenshot("quick-combat-fighting");

    // The reply comes 2 s after the confirm; the fight stays 3.5 s more.
    game.runFor(4000);
    // About 5 s have passed of the expected 5.5, so the screen is still up, and the 3 s allowed
    // below cover the rest.
    EXPECT_TRUE(game.find<QuickCombatConfirmPopUp>()) << "the fight is still on";
    EXPECT_NE(GameMonitor::currentSceneName(), "BATTLE_COMPLETE");
    game.waitForScene("BATTLE_COMPLETE", 3000);
    EXPECT_TRUE(game.get<QuickCombatModel>().battleWon);
    screenshot("quick-combat-won");

    const auto requests = requestsOf(game, ReqRepType::QuickCombat);
    ASSERT_EQ(requests.size(), 1) << "two presses choose once";
    EXPECT_EQ(requests[0].reqQuickCombat->currency, proto::Currency::CurrencyCoins);
    game.expectInSyncWithServer();

    // The result can have a further page first; both are left with the same button, so the second
    // tap waits for the Close label.
    if (game.shows("Next"))
        game.tap("confirm");
    game.waitFor("Close");
    game.runFor(1000);
    game.tap("confirm");
    game.waitForScene("GAME_MENU");
}

TEST_P(QuickCombat, EnergySpentBehindAWaitingRequestKeepsStepWithTheServerOverAnAbsence)
{
    game.start("mid");
    openPopup();
    // A slow audit goes ahead, so the fight's request waits in the queue while the game is away.
    holdTheQueue(game);
    game.tap("quickCombatCoins");
    game.runFrames(2);
    // Long enough for energy to grow back more than once.
    spendTimeAway(game, 10 * 60'000);
    game.waitForScene("BATTLE_COMPLETE", 30'000);

    // The absence must neither lose the waiting request nor send it twice.
    ASSERT_EQ(requestsOf(game, ReqRepType::QuickCombat).size(), 1);
    game.expectInSyncWithServer();
}

TEST_P(QuickCombat, AGiftClaimedWhileTheFightShowsQuotesTheBalancesThatItsRewardsMade)
{
    game.start("mid");
    const int xp = game.profile().xp();
    claimAGiftDuringTheFight(1000);
    // With the reply at 1 s the rewards are known to the model while the profile still shows the
    // old experience, and the claim is made in between.
    ASSERT_TRUE(game.get<QuickCombatModel>().battleRewardData) << "claimed after the verdict";
    EXPECT_EQ(game.profile().xp(), xp) << "the rewards show once the fight has";

    game.waitForScene("BATTLE_COMPLETE", 10'000);
    EXPECT_GT(game.profile().xp(), xp);
    game.expectInSyncWithServer();
    EXPECT_THAT(game.server().problems(), testing::IsEmpty()) << "the claim quoted the balances as they stood";
}

TEST_P(QuickCombat, AGiftClaimedWhileTheFightsRequestIsUnderWayQuotesTheBalancesThatItsRewardsMade)
{
    game.start("mid");
    // The claim waits behind the request, and the server pays the fight before it hears of the gift.
    claimAGiftDuringTheFight(6000);
    // At about 3.7 s the 6 s reply is still out, so the model has no rewards yet.
    ASSERT_FALSE(game.get<QuickCombatModel>().battleRewardData) << "claimed before the verdict";

    game.waitForScene("BATTLE_COMPLETE", 10'000);
    game.expectInSyncWithServer();
    EXPECT_THAT(game.server().problems(), testing::IsEmpty());
}

TEST_P(QuickCombat, AReloadAfterAGiftClaimedWhileTheFightShowsPaysTheFightAndTheGiftOnce)
{
    struct Reload {
        const char* name;
        const char* language;
        bool isRefused;
    };
    // Both rounds end in a reload, one from an accepted change and one through the error popup.
    // Each starts the game itself and quits at its end, so the next can start anew.
    for (const Reload reload : {Reload{"a language change", "ja", false}, Reload{"a refused request", "en", true}}) {
        SCOPED_TRACE(reload.name);
        game.start("mid");
        claimAGiftDuringTheFight(1000);
        ASSERT_NE(GameMonitor::currentSceneName(), "BATTLE_COMPLETE");
        if (reload.isRefused) {
            // Announced before the dispatch, since the refusal is meant to log this error.
            game.errors.expect("server error for request");
            game.addFault({.operation = ReqRepType::LangChange, .serverStatus = proto::ServerStatus::SERVER_ERROR});
        }
        // Its request takes the claim along, and its reload ends the fight's chain.
        game.dispatch(LanguageChangeEvent(LanguageChangeEvent::LANGUAGE_CHANGED, reload.language));
        if (reload.isRefused)
            game.tap(*game.waitFor<RpcErrorPopup>()->getChildByName("confirmButton"));
        game.waitForScene("PRELOADER");
        game.waitForScene("GAME_MENU");
        // Well beyond the 4.5 s at which the old fight's screen would have ended, so a result
        // scene from its chain would show by now.
        game.runFor(10'000);

        EXPECT_EQ(GameMonitor::currentSceneName(), "GAME_MENU");
        EXPECT_EQ(NotificationManager::instance().notificationCount(), 0) << "the server has the claim";
        game.expectInSyncWithServer();
        EXPECT_THAT(game.server().problems(), testing::IsEmpty());
        game.quit();
    }
}

TEST_P(QuickCombat, ALostFightShowsTheDefeatAndThenTheMenu)
{
    game.start("mid");
    openPopup();
    const int xp = game.profile().xp();
    // Has to be set before the tap, since the request it affects leaves with it.
    game.server().forceLostQuickCombat();
    game.tap("quickCombatGems");
    game.waitForScene("BATTLE_DEFEAT", 10'000);
    screenshot("quick-combat-lost");
    EXPECT_FALSE(game.get<QuickCombatModel>().battleWon);
    EXPECT_EQ(game.profile().xp(), xp) << "no rewards";
    EXPECT_EQ(requestsOf(game, ReqRepType::QuickCombat).at(0).reqQuickCombat->currency, proto::Currency::CurrencyGems);

    // The defeat stays for more than 2.5 s and gives way to the menu within 5 s, without a tap.
    game.runFor(2500);
    EXPECT_EQ(GameMonitor::currentSceneName(), "BATTLE_DEFEAT");
    game.waitForScene("GAME_MENU", 2500);
    game.expectInSyncWithServer();
}

TEST_P(QuickCombat, ClosingTheChoiceSpendsAndSendsNothing)
{
    game.start("mid");
    openPopup();
    const int coins = game.profile().coins();
    const int energy = stamina();
    game.tap("closeButton");
    game.waitUntilGone<QuickCombatConfirmPopUp>();
    // Long enough for a fight wrongly begun to send its request before the counts are read.
    game.runFor(4000);

    EXPECT_EQ(game.profile().coins(), coins);
    EXPECT_EQ(stamina(), energy);
    EXPECT_TRUE(requestsOf(game, ReqRepType::QuickCombat).empty());
    EXPECT_FALSE(game.get<QuickCombatModel>().quickCombatExecuted);
    EXPECT_TRUE(game.find<GoToBattleContent>()) << "still on the entry screen";
}

TEST_P(QuickCombat, APackageMakesBothPricesFreeUntilItEnds)
{
    game.installAccount("mid");
    grantPackage("quickCombatBronze", 60'000);
    game.server().editAccount([](auto& account) {
        // With both balances at zero, enabled buttons can only come from the price of zero, and
        // once the price returns the same balances disable them.
        account.progress->state->profile->coins = 0;
        account.progress->state->profile->gems = 0;
    });
    game.start();
    openPopup();
    screenshot("quick-combat-package");
    EXPECT_EQ(button("quickCombatCoins").amount(), 0);
    EXPECT_EQ(button("quickCombatGems").amount(), 0);
    EXPECT_TRUE(button("quickCombatCoins").isEnabled());
    EXPECT_TRUE(button("quickCombatGems").isEnabled());

    // One second past the package's minute; the popup stays open, so the prices have to change in
    // place.
    game.runFor(61'000);
    EXPECT_EQ(button("quickCombatCoins").amount(), location().quickCombatCoinsCost.value_or(0));
    EXPECT_EQ(button("quickCombatGems").amount(), location().quickCombatGemsCost.value_or(0));
    EXPECT_FALSE(button("quickCombatCoins").isEnabled()) << "no coins to pay with";
    EXPECT_FALSE(button("quickCombatGems").isEnabled());
}

TEST_P(QuickCombat, AFeeInCoinsOnlyShowsOneButtonInTheMiddle)
{
    game.start("mid");
    openPopup("theOldTower");
    screenshot("quick-combat-coins-only");
    EXPECT_FALSE(game.find("quickCombatGems"));
    EXPECT_FALSE(game.find("or")) << "no choice to make";
    const auto popup = game.find<QuickCombatConfirmPopUp>();
    EXPECT_NEAR(game.find("quickCombatCoins")->boundsIn(nullptr).center().x, popup->boundsIn(nullptr).center().x, 1);
}

TEST_P(QuickCombat, UnderAPackageTheRequestStillNamesTheCurrency)
{
    game.installAccount("mid");
    // Ten minutes, so the package outlasts the waits of this test.
    grantPackage("quickCombatBronze", 600'000);
    game.start();
    openPopup();
    const int coins = game.profile().coins();
    game.tap("quickCombatCoins");
    game.waitForScene("BATTLE_COMPLETE", 10'000);
    EXPECT_EQ(requestsOf(game, ReqRepType::QuickCombat).at(0).reqQuickCombat->currency, proto::Currency::CurrencyCoins);
    EXPECT_GE(game.profile().coins(), coins) << "the fee is waived; the rewards may add coins";
    game.expectInSyncWithServer();
}

TEST_P(QuickCombat, APackageThatEndsWhileTheFightWaitsToLeaveCostsTheFeeOnBothSides)
{
    game.installAccount("mid");
    // A minute and a half has to outlast the start and the tap, yet end within the ten minutes
    // away.
    grantPackage("quickCombatBronze", 90'000);
    game.start();
    openPopup();
    ASSERT_GT(game.profile().gems(), location().quickCombatGemsCost.value_or(0));
    // Counted beforehand, as such lines may have been logged already; one more than this means the
    // fee was taken once.
    const int gemSpends = game.errors.linesWith("Logging event 'spend_gem'");
    holdTheQueue(game);
    game.tap("quickCombatGems");
    game.runFrames(2);
    // The package ends while the game is away, before the fight's request has left.
    spendTimeAway(game, 10 * 60'000);
    game.waitForScene("BATTLE_COMPLETE", 30'000);

    ASSERT_EQ(requestsOf(game, ReqRepType::QuickCombat).size(), 1);
    EXPECT_EQ(game.errors.linesWith("Logging event 'spend_gem'"), gemSpends + 1) << "the fee was due";
    game.expectInSyncWithServer();
}

TEST_P(QuickCombat, APackageThatEndsBeforeTheServerTakesTheFightCostsTheFeeOnBothSides)
{
    game.installAccount("mid");
    grantPackage("quickCombatBronze", 600'000);
    game.start();
    openPopup();
    ASSERT_GT(game.profile().gems(), location().quickCombatGemsCost.value_or(0));
    const int gemSpends = game.errors.linesWith("Logging event 'spend_gem'");
    // Taken before the queue is held, so that a rise shows the change has reached the server and
    // the clock can be moved behind it.
    const auto changes = requestsOf(game, ReqRepType::AuditChange).size();
    holdTheQueue(game);
    game.waitUntil("the change of team on the server",
                   [&] { return requestsOf(game, ReqRepType::AuditChange).size() > changes; });
    game.tap("quickCombatGems");
    game.runFrames(2);
    // The server's clock moves past the package's end before the fight reaches it, which leaves as the reply to the
    // change, made before the move, comes: only the fight's own reply tells the game.
    game.server().moveClock(devserver::HOUR);
    game.waitForScene("BATTLE_COMPLETE", 30'000);

    ASSERT_EQ(requestsOf(game, ReqRepType::QuickCombat).size(), 1);
    EXPECT_EQ(game.errors.linesWith("Logging event 'spend_gem'"), gemSpends + 1) << "the fee was due";
    // An hour outruns the ten-minute package on the server alone; the game's own clock has not
    // passed the end, so the product goes because the fight's reply says so.
    EXPECT_FALSE(game.player().hasTimeProduct(proto::ProductType::ProductType_QuickCombat));
    game.expectInSyncWithServer();
}

TEST_P(QuickCombat, AFightChosenWhileTheLanguageChangesIsPaidOnceInTheReloadedGame)
{
    game.start("mid");
    openSettings(game);
    // Eight seconds keep the change pending while the player leaves the settings and starts the
    // fight.
    game.addFault({.operation = ReqRepType::LangChange, .delay = 8000});
    for (const char* name : {"languageButton", "lang_ja", "confirmLanguageButton", "confirmButton"})
        go(game, name);
    // While the server is asked, the player leaves the settings and settles the marsh.
    go(game, "closeButton");
    go(game, "closeButton");
    openPopup();
    game.tap("quickCombatCoins");
    game.waitForScene("PRELOADER");
    game.waitForScene("GAME_MENU");
    // Long past the fighting screen's end.
    game.runFor(10'000);

    EXPECT_EQ(GameMonitor::currentSceneName(), "GAME_MENU") << "the old session's fight shows no result";
    EXPECT_EQ(game.profile().lang(), "ja");
    // The request sent for the old session's fight is the one payment: the reload must not send it
    // again.
    ASSERT_EQ(requestsOf(game, ReqRepType::QuickCombat).size(), 1);
    game.expectInSyncWithServer();
}

INSTANTIATE_TEST_SUITE_P(, QuickCombat, testing::Values("phone", "tablet"));

} // namespace

} // namespace tarrowind
