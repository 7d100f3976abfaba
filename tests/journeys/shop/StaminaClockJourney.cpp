#include "devserver/Periods.h"
#include "game/features/arena/quickcombat/QuickCombatConfirmPopUp.h"
#include "game/features/battle/entry/GoToBattleContent.h"
#include "game/model/content/GameContent.h"
#include "game/model/player/GamePlayer.h"
#include "game/model/shop/TimeProductPackage.h"
#include "game/rpc/RequestManager.h"
#include "game/ui/popups/currency/RefillStaminaPopup.h"
#include "journeys/arena/ArenaSteps.h"
#include "journeys/shop/ShopSteps.h"
#include "platform/Lifecycle.h"
#include "platform/Platform.h"
#include "proto/Tuning.h"
#include "rules/Harvestable.h"
#include "support/driver/MapSteps.h"
#include "support/driver/SessionSteps.h"

namespace tarrowind {

namespace {

/// A player whose server's clock runs ahead for a while, then comes back at a restart.
struct StaminaAndAClockThatGoesBack : ShopSteps<Journey> {
    static constexpr char LOCATION[] = "ghastlands2";

    int stamina() { return game.player().getCurrentEnergyAmount(); }
    int serverStamina()
    {
        return make<GamePlayer>(game.server().playerState(), GamePlayer::Role::Display)->getCurrentEnergyAmount();
    }
    int cap() { return GameContent::instance().getPlayerLevelTemplate(game.profile().level())->maxEnergyCap; }

    /// Moves the server's clock, and lets the game hear of it.
    void moveServerClock(devserver::Time by)
    {
        game.server().moveClock(by);
        game.player().saveTeamSwitch();
        game.runFor(8000);
    }

    void fightQuickly()
    {
        openQuickCombat(game, LOCATION);
        game.tap("quickCombatCoins");
        game.waitForScene("BATTLE_COMPLETE", 20'000);
        game.runFor(1000);
        game.tap("confirm");
        game.waitForScene("GAME_MENU");
        game.runFor(1000);
    }

    void expectSoundStamina(const std::string& when)
    {
        EXPECT_GE(stamina(), 0) << when;
        EXPECT_LE(stamina(), cap()) << when;
        EXPECT_EQ(stamina(), serverStamina()) << when;
        EXPECT_TRUE(game.shows(std::to_string(stamina()) + "/" + std::to_string(cap()))) << when;
    }
};

TEST_F(StaminaAndAClockThatGoesBack, KeepsWhatItHeldAndFightsOnAfterARestart)
{
    game.start("mid");
    buyStaminaPackage("staminaBronze");

    moveServerClock(3 * devserver::HOUR + 45 * devserver::MINUTE);
    moveServerClock(5 * devserver::DAY);
    moveServerClock(10 * devserver::HOUR);
    ASSERT_FALSE(game.player().hasTimeProduct(proto::ProductType::ProductType_Stamina));
    fightQuickly();
    const int beforeTheRestart = stamina();
    expectSoundStamina("before the restart");

    // The server's clock loses its moves: about five and a half days back.
    game.host().restart(true);
    game.restart();
    game.runFor(2000);
    expectSoundStamina("after the restart");
    EXPECT_GE(stamina(), beforeTheRestart) << "nothing that grew back is taken";
    EXPECT_FALSE(game.player().hasTimeProduct(proto::ProductType::ProductType_Stamina)) << "the package ended once";

    fightQuickly();
    expectSoundStamina("after a fight");
    game.expectInSyncWithServer();
}

TEST_F(StaminaAndAClockThatGoesBack, WhileTheGameRunsKeepsThePackagesTimeAndTheStoresPoints)
{
    game.errors.allow("Server closed connection");
    game.start("mid");
    moveServerClock(2 * devserver::DAY);
    buyStaminaPackage("staminaBronze");
    const double left = game.player().getTimeProduct(proto::ProductType::ProductType_Stamina)->timeRemaining();

    game.host().restart(true);
    game.player().saveTeamSwitch();
    game.runFor(8000);

    ASSERT_TRUE(game.player().hasTimeProduct(proto::ProductType::ProductType_Stamina));
    const double remaining = game.player().getTimeProduct(proto::ProductType::ProductType_Stamina)->timeRemaining();
    EXPECT_LT(remaining, left) << "not two days longer";
    EXPECT_GT(remaining, left - devserver::MINUTE) << "nor over at once";
    expectSoundStamina("after the clock went back");
    game.expectInSyncWithServer();
}

TEST_F(StaminaAndAClockThatGoesBack, APackageThatRanOutStaysEndedWhenTheClockGoesBackLessThanItWasIdle)
{
    game.start("mid");
    buyStaminaPackage("staminaBronze");

    // The package runs out on both clocks with no request made, then the clock goes back before its end: by less
    // than the time since the last reply, which no reply can show.
    game.skipTime(40 * devserver::MINUTE);
    game.runFor(2000);
    ASSERT_FALSE(game.player().hasTimeProduct(proto::ProductType::ProductType_Stamina));
    moveServerClock(-20 * devserver::MINUTE);
    EXPECT_FALSE(game.player().hasTimeProduct(proto::ProductType::ProductType_Stamina));
    fightQuickly();
    expectSoundStamina("after a fight");

    game.restart();
    game.runFor(2000);
    EXPECT_FALSE(game.player().hasTimeProduct(proto::ProductType::ProductType_Stamina)) << "the package ended once";
    expectSoundStamina("after a restart");
    game.expectInSyncWithServer();
}

TEST_F(StaminaAndAClockThatGoesBack, APackageWhoseEndHasComeBetweenTwoTicksEndsBeforeAReplySetsTheClockBack)
{
    game.start("mid");
    buyStaminaPackage("staminaBronze");

    // Its end comes between two of its ticks, and the server's clock goes back before the second. A tick late after
    // the skip counts the next from then: 3.5 s before the end, so that they fall half a second before and after it.
    const auto package = game.player().getTimeProduct(proto::ProductType::ProductType_Stamina);
    game.skipTime(package->timeRemaining() - 3500);
    game.waitUntil("its end", [&] { return package->timeRemaining() <= -100; });
    ASSERT_TRUE(game.player().hasTimeProduct(proto::ProductType::ProductType_Stamina)) << "no tick since its end";
    game.server().moveClock(-20 * devserver::MINUTE);
    game.player().saveTeamSwitch();
    game.loop().turn([] { RequestManager::instance().flushAudits(); });
    game.waitUntil("the reply", [] { return RequestManager::instance().isIdle(); });

    EXPECT_FALSE(game.player().hasTimeProduct(proto::ProductType::ProductType_Stamina));
    fightQuickly();
    expectSoundStamina("after a fight");
    game.expectInSyncWithServer();
}

TEST_F(StaminaAndAClockThatGoesBack, AFightThatReachesTheServerAfterThePackagesEndCostsStaminaOnBothSides)
{
    game.start("mid");
    // The server's clock moves past the package's end while the fight waits behind a change of team: before the
    // server takes the change, whose reply then tells the game as the fight leaves, or after, when only the fight's
    // own reply does.
    for (const bool heardAsItLeaves : {true, false}) {
        SCOPED_TRACE(heardAsItLeaves ? "heard as the fight leaves" : "heard from the fight's reply");
        buyStaminaPackage("staminaBronze");
        openQuickCombat(game, LOCATION);
        if (heardAsItLeaves)
            game.server().moveClock(devserver::HOUR);
        const auto changes = requestsOf(game, proto::ReqRepType::AuditChange).size();
        holdTheQueue(game);
        game.waitUntil("the change of team on the server",
                       [&] { return requestsOf(game, proto::ReqRepType::AuditChange).size() > changes; });
        game.tap("quickCombatCoins");
        game.runFrames(2);
        if (!heardAsItLeaves)
            game.server().moveClock(devserver::HOUR);
        game.waitForScene("BATTLE_COMPLETE", 20'000);
        game.runFor(1000);
        game.tap("confirm");
        game.waitForScene("GAME_MENU");
        game.runFor(1000);

        EXPECT_FALSE(game.player().hasTimeProduct(proto::ProductType::ProductType_Stamina));
        expectSoundStamina("after the fight");
    }
    game.expectInSyncWithServer();
}

TEST_F(StaminaAndAClockThatGoesBack, AFightWhoseReplyIsReadOnlyOnTheGamesReturnCostsWhatTheServerTookAsItArrived)
{
    // With a full store, which the server spends as the fight arrives and which grows back full while the game is
    // away. The reply comes too late to be read, and the repeat is answered at the time of the game's return.
    game.errors.allow("request timeout for QuickCombatRPCCommand");
    game.start("mid");
    game.server().editAccount([&](proto::StoredAccount& account) {
        account.progress->state->profile->energy->lastHarvestTime =
            static_cast<std::int64_t>(game.loop().deviceTime()) - devserver::DAY;
    });
    game.restart();
    ASSERT_EQ(stamina(), cap());
    openQuickCombat(game, LOCATION);
    game.addFault({.operation = proto::ReqRepType::QuickCombat, .delay = devserver::MINUTE});
    game.tap("quickCombatCoins");
    game.runFrames(2);
    game.platform().lifecycle().setActive(false);
    game.skipTime(50 * devserver::MINUTE);
    game.platform().lifecycle().setActive(true);
    game.waitForScene("BATTLE_COMPLETE", 20'000);
    game.runFor(1000);
    game.tap("confirm");
    game.waitForScene("GAME_MENU");
    game.runFor(1000);

    EXPECT_EQ(requestsOf(game, proto::ReqRepType::QuickCombat).size(), 2u);
    expectSoundStamina("after the fight");
    EXPECT_EQ(stamina(), cap());
    game.expectInSyncWithServer();
}

TEST_F(StaminaAndAClockThatGoesBack, AStoreLeftAheadOfTheClockReadsEmptyAndARefillFillsIt)
{
    // As an older server kept a spend made under a clock that later went back.
    game.installAccount("mid");
    game.server().editAccount([&](proto::StoredAccount& account) {
        account.progress->state->profile->energy->lastHarvestTime =
            static_cast<std::int64_t>(game.settings.virtualStartTime) + 5 * devserver::DAY;
    });
    game.start("mid");
    expectSoundStamina("at the start");
    EXPECT_EQ(stamina(), 0);

    const int gems = game.profile().gems();
    tapMapLocation(game, LOCATION);
    game.waitFor<GoToBattleContent>();
    game.runFor(500);
    game.tap("quickCombat");
    game.waitFor<RefillStaminaPopup>();
    game.runFor(600);
    game.tap("refillButton");
    game.waitUntil("the refill", [&] { return stamina() == cap(); });
    game.tap("close");
    game.waitUntilGone<GoToBattleContent>();
    game.runFor(1000);
    EXPECT_EQ(game.profile().gems(), gems - rules::energyRefillPrice(cap(), GameContent::instance().globalSettings()));
    expectSoundStamina("after the refill");
    game.expectInSyncWithServer();
}

} // namespace

} // namespace tarrowind
