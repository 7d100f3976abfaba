/*
 * Follows battles from their last blow to the map: rewards, level-ups, defeat, resuming after a
 * restart, repeats paid with stamina, and the arena's outcomes. The tests play through the real
 * scenes and popups, then compare the player's profile with the requests that the server received,
 * so that a result is neither lost nor paid twice. Helpers on the fixture bring a game to the
 * victory scene or through an arena layer. Where an outcome cannot be reached by play, a test
 * edits the state, the server's stored reply or the gems at the right moment.
 */
#include "game/events/BattleResultEvents.h"
#include "game/events/SceneEvents.h"
#include "game/features/battle/Character.h"
#include "game/features/battle/popups/BattleGoToStorePopup.h"
#include "game/features/battle/popups/DefeatPopup.h"
#include "game/features/rewards/levelup/LevelUpPopup.h"
#include "game/ui/popups/currency/BattleStorePopup.h"
#include "game/ui/popups/currency/NotEnoughCurrencyPopup.h"
#include "game/ui/popups/currency/RefillStaminaPopup.h"
#include "journeys/battle/road/RoadFixture.h"

namespace tarrowind {

using proto::ReqRepType;

struct BattleEnd : Journey {
    void win(const std::string& locationId)
    {
        enterLocation(game, locationId);
        fightUntilScene(game);
    }

    /// Wins with the last of the stamina, and turns to the page with the repeat button.
    void winExhausted(int gems)
    {
        // Starts with 2 stamina, which one entry uses up, so a repeat needs a refill. The gems
        // decide whether that can be paid.
        startWith(game, 2, gems);
        win("theOldTower");
        seeAllRewards(game);
    }

    /// Takes the arena's first layer.
    void winInTheArena(proto::Currency currency)
    {
        enterLocation(game, "crownArena", currency);
        game.tap("protectButton");
    }

    /// The same with a reply that the server never gives: its stored answer is changed before the re-send.
    void winInTheArenaWithReply(const std::function<void(proto::RespPvPExitLocation&)>& edit)
    {
        // The request reaches the server but its reply is lost, so the client times out and sends
        // it again.
        game.addFault({.operation = ReqRepType::PvPExitLocation, .drop = true});
        game.errors.expect("request timeout for PvPExitLocationCommand");
        winInTheArena(proto::Currency::CurrencyGems);
        // Before this request has arrived, the stored reply would belong to another operation.
        game.waitUntil("the exit", [&] { return !requestsOf(game, ReqRepType::PvPExitLocation).empty(); });
        game.server().editAccount([&](proto::StoredAccount& account) {
            auto reply = proto::decode<proto::BaseResp>(account.lastReply);
            edit(*reply.respPvPExitLocation);
            // The re-sent request is answered from this stored reply, so the client receives the
            // edited version.
            account.lastReply = proto::encode(reply);
        });
    }

    // Taps where the control is right now. It must already be on the stage, since the result of
    // find is used unchecked.
    void tapAtOnce(const std::string& name) { game.tapAt(game.find(name)->boundsIn(nullptr).center()); }
    // Counts entries from the server's side, which exposes a second one that the screen would not
    // show.
    std::size_t entries() { return requestsOf(game, ReqRepType::EnterLocation).size(); }
};

TEST_F(BattleEnd, AFirstWinPaysUnlocksTheNextPlaceAndCelebratesALevel)
{
    // Brings the player close enough to level 2 for a single win to reach it.
    startEdited(game, "new", [](auto& state) { state.profile->xp = 10; });
    const int coins = game.profile().coins();
    win("theOldTower");

    EXPECT_EQ(game.profile().coins(), coins + 120);
    EXPECT_EQ(game.profile().level(), 1) << "levels are taken in the menu";
    EXPECT_EQ(game.player().nextLocationId, "ghastlands1");
    EXPECT_FALSE(game.player().isMapLocked("ghastlands1"));
    game.runFor(1000);
    for (const char* text : {"X120", "X12", "X4", "Ember"})
        EXPECT_TRUE(game.shows(text)) << text;
    EXPECT_FALSE(game.find("repeat")) << "it waits for the cards' page";

    seeAllRewards(game);
    EXPECT_TRUE(game.shows("LANTERN"));
    EXPECT_TRUE(game.find("repeat"));
    closeVictoryScene(game);

    game.waitFor<LevelUpPopup>();
    game.runFor(4400);
    // The popup holds its button back for more than four seconds, and the tap below waits for it.
    EXPECT_FALSE(game.find("confirmButton"));
    game.tap("confirmButton");
    game.waitUntilGone<LevelUpPopup>();
    EXPECT_EQ(game.profile().level(), 2);
    EXPECT_THAT(usageEvents(game, "exit_battle"), testing::ElementsAre(testing::HasSubstr("\"result\":\"Win\"")));
    EXPECT_EQ(game.player().playerTokens().getCookie("lastUnlockedLocation"), "ghastlands1");
    game.expectInSyncWithServer();
}

TEST_F(BattleEnd, SeveralLevelsAtOnceGetOnePopup)
{
    startEdited(game, "mid", [](auto& state) {
        // Level 1 with xp for several levels at once, a state that the menu leaves alone until a
        // battle has ended.
        state.profile->level = 1;
        state.profile->xp = 200;
    });
    EXPECT_FALSE(game.find<LevelUpPopup>()) << "only a battle's exit looks for levels";
    win("theOldTower");
    closeVictoryScene(game);
    game.tap("confirmButton");
    // Gives a second popup the time to appear, so that its absence means something.
    game.runFor(2000);

    EXPECT_GT(game.profile().level(), 2);
    EXPECT_FALSE(game.find<LevelUpPopup>());
    // One event covers the whole climb, counted from the old level.
    EXPECT_THAT(usageEvents(game, "level_up"), testing::ElementsAre(testing::HasSubstr("\"oldLevel\":1")));
    game.expectInSyncWithServer();
}

TEST_F(BattleEnd, LaterWinsRevealNothingAndLeaveNothingBehind)
{
    game.start("all");
    const auto playOnce = [&] {
        win("ghastlands1");
        EXPECT_FALSE(game.player().nextLocationId);
        closeVictoryScene(game);
        // Lets the menu settle, so that objects still on their way out are not counted.
        game.runFor(8000);
        auto objects = liveObjectsByClass();
        // A change in the number of cards should not pass for a leftover of the battle.
        objects.erase("CharacterCard");
        return objects;
    };

    const auto afterOne = playOnce();
    // The first round is the baseline, since it may create objects that live on. A second round
    // must add nothing to them.
    EXPECT_EQ(playOnce(), afterOne);
    EXPECT_FALSE(afterOne.contains("Character"));
    game.expectInSyncWithServer();
}

TEST_F(BattleEnd, ADefeatPaysNothing)
{
    game.start("mid");
    const int coins = game.profile().coins();
    const int xp = game.profile().xp();
    enterLocation(game, "howlingWood");
    // With 1 health left, the next hit fells a hero, and the defeat comes in reasonable time.
    for (const auto& hero : game.get<BattleModel>().playerCharacters())
        hero->setCurrentHealth(1);

    game.waitFor<DefeatPopup>(120'000);
    game.runFor(1000);
    EXPECT_TRUE(game.shows("X15"));
    game.tap("Retreat");
    fightUntilScene(game, "BATTLE_DEFEAT");
    game.runFor(2500);
    // The defeat scene is still up after 2.5 seconds, then leaves for the menu without a tap.
    EXPECT_EQ(GameMonitor::currentSceneName(), "BATTLE_DEFEAT");
    game.waitForScene("GAME_MENU");

    EXPECT_EQ(game.profile().coins(), coins);
    EXPECT_EQ(game.profile().xp(), xp);
    EXPECT_TRUE(game.player().isMapLocked("sunspire"));
    // A defeat is reported to the server too, as an exit that was not won.
    EXPECT_FALSE(requestsOf(game, ReqRepType::ExitLocation).at(0).reqExitLocation->isBattleWon);
    game.expectInSyncWithServer();
}

TEST_F(BattleEnd, AGameKilledInTheSecondLayerResumesThereAndPaysInFull)
{
    game.start("mid");
    const int coins = game.profile().coins();
    enterLocation(game, "ghastlands1");
    // Phases count from 0, so 1 is the second layer.
    game.waitUntil(
        "the second layer", [&] { return game.get<BattleModel>().currentPhaseNum() == 1; }, 120'000);
    // Shows that the server already knows of the progress before the game is killed.
    game.expectInSyncWithServer();

    game.restart("BATTLE");
    waitForFight(game);
    EXPECT_EQ(game.get<BattleModel>().currentPhaseNum(), 1);
    fightUntilScene(game);

    // Resuming continues the entry already paid for and sends no new one.
    EXPECT_EQ(entries(), 1u);
    EXPECT_EQ(game.profile().coins(), coins + 160);
    game.expectInSyncWithServer();
}

TEST_F(BattleEnd, AGameKilledWhileTheHeroesCheerStillGetsItsWin)
{
    game.start("mid");
    const int coins = game.profile().coins();
    enterLocation(game, "ghastlands1");
    waitForBattleState(game, BattleService::VICTORY);
    // The battle is won but its scene has not changed yet, which is why the restart lands in
    // BATTLE again.
    game.runFor(3000);
    game.expectInSyncWithServer();

    game.restart("BATTLE");
    fightUntilScene(game);

    // The reward comes once, in the same amount as for a win without an interruption.
    EXPECT_EQ(game.profile().coins(), coins + 160);
    game.expectInSyncWithServer();
}

TEST_F(BattleEnd, AVictorySceneWithoutAResultGoesOnToTheMap)
{
    game.start("mid");
    // Jumps to the victory scene with no battle behind it. The scene must find its own way out, as
    // nothing is tapped.
    game.dispatch(SceneTransferEvent(SceneTransferEvent::SCENE_BATTLE_COMPLETE));
    game.runFor(990);
    game.waitForScene("GAME_MENU");
}

TEST_F(BattleEnd, ARepeatWithJustEnoughStaminaStartsAtOnceAndOnlyOnce)
{
    // Each entry here takes 2 stamina, so 4 pay for the win and exactly one repeat.
    startWith(game, 4, 0);
    win("ghastlands1");
    seeAllRewards(game);

    tapAtOnce("repeat");
    // Comes while the first tap is already starting the battle, and must not enter or report a
    // restart again.
    tapAtOnce("repeat");
    waitForFight(game);
    EXPECT_EQ(game.get<BattleModel>().currentPhaseNum(), 0);
    fightUntilScene(game);

    EXPECT_EQ(entries(), 2u);
    EXPECT_EQ(usageEvents(game, "restart_battle").size(), 1u);
    game.expectInSyncWithServer();
}

TEST_F(BattleEnd, ARepeatWaitsForItsRefillAndTakesNoTapsMeanwhile)
{
    winExhausted(100);
    game.tap("repeat");
    // Declining the refill must leave the repeat button usable, as the next tap on it shows.
    game.tap("closeButton");
    game.waitUntilGone<RefillStaminaPopup>();

    // Holds the reply back for 5 seconds. The checks below happen about 3 seconds in, while the
    // purchase is still open.
    game.addFault({.operation = ReqRepType::BuyEnergyByGems, .delay = 5000});
    game.tap("repeat");
    game.tap("refillButton");
    game.runFor(1000);
    tapAtOnce("repeat");
    tapAtOnce("confirm");
    game.runFor(2000);
    EXPECT_FALSE(game.find<RefillStaminaPopup>());
    EXPECT_EQ(GameMonitor::currentSceneName(), "BATTLE_COMPLETE");
    EXPECT_EQ(entries(), 1u);

    // No further tap is needed: the repeat goes on by itself when the refill arrives.
    waitForFight(game);
    EXPECT_EQ(entries(), 2u);
    EXPECT_EQ(requestsOf(game, ReqRepType::BuyEnergyByGems).size(), 1u);
    game.expectInSyncWithServer();
}

TEST_F(BattleEnd, ARefillRefusedForLackOfGemsEndsTheRepeat)
{
    winExhausted(100);
    game.tap("repeat");
    // The popup was opened with 100 gems at hand. Spending them behind its back makes the refill
    // fail only when it is tapped.
    game.profile().spendGems(100, "test");
    game.tap("refillButton");
    game.waitFor<NotEnoughCurrencyPopup>();
    game.runFor(1000);
    game.tap("closeButton");
    game.runFor(1000);

    // The command must end with the refusal, or it would go on waiting for a refill that never
    // comes.
    EXPECT_FALSE(liveObjectsByClass().contains("BattleCheckCurrencyCommand"));
    closeVictoryScene(game);
}

TEST_F(BattleEnd, ARepeatWithoutStaminaOrGemsLeadsToTheShop)
{
    // One gem does not pay for a refill, so the offer is the shop instead of the refill popup.
    winExhausted(1);
    game.tap("repeat");
    game.waitFor<BattleGoToStorePopup>();
    game.tap("confirmButton");
    game.waitFor<BattleStorePopup>();
    game.runFor(500);
    game.tap("close");
    game.waitUntilGone<BattleStorePopup>();

    closeVictoryScene(game);
    // Closing the shop leads back to the victory scene, not into another battle.
    EXPECT_EQ(entries(), 1u);
}

TEST_F(BattleEnd, AnArenaLayerIsHeldForCoinsAlone)
{
    game.start("all");
    const int coins = game.profile().coins();
    const int gems = game.profile().gems();
    enterLocation(game, "crownArena", proto::Currency::CurrencyCoins);
    // Entering with coins takes 200 of them and touches neither gems nor energy.
    EXPECT_EQ(game.profile().coins(), coins - 200);
    EXPECT_EQ(game.profile().gems(), gems);
    EXPECT_TRUE(game.player().isCurrentEnergyFull());

    game.tap("protectButton");
    game.waitForScene("BATTLE_PVP_COMPLETE");
    game.tap("confirm");
    game.waitForScene("GAME_MENU");

    // The first layer is reported as number 0.
    EXPECT_EQ(requestsOf(game, ReqRepType::PvPExitLocation).at(0).reqPvPExitLocation->layerNumber, 0);
    EXPECT_TRUE(game.profile().getOccupiedLocation("crownArena"));
    game.expectInSyncWithServer();
}

TEST_F(BattleEnd, TryingAgainAfterAConflictReturnsToTheMapOnlyOnce)
{
    game.start("all");
    game.server().forceConflict();
    winInTheArena(proto::Currency::CurrencyGems);
    game.waitForScene("BATTLE_PVP_CONFLICT");

    // Read after the first entry was paid, so the difference below is the price of the second one
    // alone: 5 gems.
    const int gems = game.profile().gems();
    game.dispatch(BattlePvPEndSceneEvent(BattlePvPEndSceneEvent::TRY_AGAIN, false, "crownArena"));
    waitForFight(game);
    EXPECT_EQ(game.profile().gems(), gems - 5);
    game.tap("protectButton");
    game.waitForScene("BATTLE_PVP_COMPLETE");
    game.tap("confirm");
    game.waitForScene("GAME_MENU");

    EXPECT_FALSE(game.player().pvpConflict);
    // If the first attempt's command were still listening, it would ask for the same scene a
    // second time.
    EXPECT_EQ(game.errors.linesWith("Switch to the same scene"), 0);
    EXPECT_FALSE(liveObjectsByClass().contains("PVPEndSceneCommand"));
}

TEST_F(BattleEnd, AnArenaWinWithoutAnOutcomeIsPaidAndReturnsToTheMap)
{
    game.start("all");
    game.errors.expect("neither occupation nor conflict");
    // Without the occupation the reply names no outcome at all, which the game logs as an error.
    winInTheArenaWithReply([](auto& exit) { exit.pvpOccupy.reset(); });

    game.waitForScene("GAME_MENU");
    // Even on this path the battle is unloaded, and the reward task has run exactly once.
    EXPECT_TRUE(game.get<BattleModel>().layers().empty());
    EXPECT_EQ(game.errors.linesWith("Executing Task 2 AddBattleRewardsTask"), 1);
}

TEST_F(BattleEnd, AnArenaWinWithBothOutcomesKeepsBothAndShowsTheOccupation)
{
    game.start("all");
    // Adds a conflict beside the occupation that the server had really granted.
    winInTheArenaWithReply([](auto& exit) { exit.conflict = proto::PvPConflict{proto::Currency::CurrencyGems}; });

    // With both present the occupation chooses the scene, yet the checks at the end find both
    // stored.
    game.waitForScene("BATTLE_PVP_COMPLETE");
    game.tap("confirm");
    game.waitForScene("GAME_MENU");
    EXPECT_TRUE(game.player().pvpConflict);
    EXPECT_TRUE(game.profile().getOccupiedLocation("crownArena"));
}

TEST_F(BattleEnd, LeavingTheArenaReportsALossWithoutALayer)
{
    game.start("all");
    enterLocation(game, "crownArena", proto::Currency::CurrencyGems);
    // Leaves through the service's state, without holding a layer first.
    game.get<BattleService>().setState(BattleService::EXIT);
    game.waitForScene("GAME_MENU");

    // Equal to an empty request: with no layer held, no field is filled in. The ordinary exit
    // request must not be sent as well.
    EXPECT_EQ(*requestsOf(game, ReqRepType::PvPExitLocation).at(0).reqPvPExitLocation, proto::ReqPvPExitLocation{});
    EXPECT_TRUE(requestsOf(game, ReqRepType::ExitLocation).empty());
    game.expectInSyncWithServer();
}

} // namespace tarrowind
