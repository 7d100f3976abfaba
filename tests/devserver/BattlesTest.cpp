/*
 * Fights battles through a test client and checks what the server replies, stores and refuses:
 * entry, layers, rewards, quick combat, tarot cards and arena layers. Each test picks a prepared
 * account with startAs, then mixes requests (enter, audit, leave or takeLayer) with server
 * controls that move the clock or force an outcome. A battle stays open on the server from enter
 * until it is left or its arena layer is taken, so each test has to close one battle before it
 * enters the next. Expected sums build on the chosen account's starting state, which makes the
 * order of requests within a test matter.
 */
#include "devserver/ServerFixture.h"

#include <set>

namespace tarrowind::devserver {
namespace {

using namespace proto;
using namespace testing;
using Battles = ServerTest;

// The fight is paid in coins, so a caller that checks coins must read them right before the
// request, as the forced loss below does.
BaseReq quickCombatAt(const std::string& id)
{
    return {.type = ReqRepType::QuickCombat, .reqQuickCombat = ReqQuickCombat{id, Currency::CurrencyCoins}};
}

// Layers count from zero: after takeLayer(1) the arena test finds the player's name at
// layers.at(1).
BaseReq takeLayer(int layer)
{
    return {.type = ReqRepType::PvPExitLocation, .reqPvPExitLocation = ReqPvPExitLocation{true, layer}};
}

TEST_F(Battles, TheFirstWinsPayForWhatTheTutorialsAsk)
{
    startAs("new");
    // The reward is read from the reply to the entry, before the fight is won. Its generated id
    // must be the id of the card that the win adds, so ids are settled when the battle is dealt.
    const BattleRewardTO lantern = client.enter("theOldTower").layers.back().rewards.back();
    EXPECT_EQ(energy(), 18);
    client.leave(true);
    EXPECT_EQ(profile().cards.back().refId, "lantern");
    EXPECT_EQ(profile().cards.back().id, lantern.generatedId);
    EXPECT_THAT(server.playerState().playerTokens->ownedCardRefId, Contains("lantern"));

    client.enter("ghastlands1");
    client.leave(true);
    // The win alone leaves the level as it was; the level rises through the audit that follows.
    // Its numbers say that the step from level 1 takes 20 experience: 28 before, 8 left over.
    EXPECT_EQ(profile().level, 1);
    audit({{.type = AuditChangeType::LevelUp, .xpBefore = 28, .xpAfter = 8, .levelAfter = 2, .coinsAfter = 980},
           {.type = AuditChangeType::EnchantCard, .enchantCardAuditChange = EnchantCardAuditChange{1}}});
    EXPECT_EQ(energy(), 22);

    client.enter("ghastlands2");
    client.leave(true);
    client.ask({.type = ReqRepType::BuyRandomCardByResource,
                .reqBuyRandomCardByResource = ReqBuyRandomCardByResource{"gems"}});

    // A second win at the same place must not hand out the lantern again, so the count stays at
    // one.
    client.enter("theOldTower");
    client.leave(true);
    EXPECT_EQ(std::ranges::count(profile().cards, "lantern", &CharacterCardTO::refId), 1);
}

TEST_F(Battles, EveryLocationDealsItsLayersWithReadyFighters)
{
    startAs("all");
    // The content is dereferenced from the sync reply without a check, so the version is raised
    // first to make the server send it along.
    server.bumpContentVersion();
    const GameContentTO content = *client.syncReply().respSyncPlayer->gameContent;
    // Friday the 10th, when every event runs.
    server.moveClock(2 * DAY);
    for (const auto& location : content.locations) {
        SCOPED_TRACE(location.id);
        // A location without an energy cost is entered for gems instead, since the server refuses
        // a currency that a location does not take.
        const BattleTO battle =
            client.enter(location.id, location.energyCost > 0 ? Currency::CurrencyStamina : Currency::CurrencyGems);
        // This has to stop the test when it fails, because a battle with missing layers would make
        // the checks below pass over too little.
        ASSERT_EQ(battle.layers.size(), location.layers.size());
        auto fighters = battle.playerCharacters;
        for (const auto& layer : battle.layers) {
            EXPECT_THAT(layer.enemies, Not(IsEmpty()));
            fighters.insert(fighters.end(), layer.enemies.begin(), layer.enemies.end());
        }
        // Ids must be unique over the player's fighters and the enemies of all layers together,
        // not just within one layer, so one set serves the whole battle.
        std::set<int> ids;
        for (const auto& fighter : fighters) {
            EXPECT_TRUE(ids.insert(fighter.id).second);
            EXPECT_TRUE(fighter.currentHealth > 0 && fighter.currentAttack > 0 && fighter.currentSpeed > 0);
        }
        // The battle must be closed either way before the loop goes on, or the next entry would
        // only report an ongoing map. Arena locations end by taking a layer, the others by
        // leaving.
        if (location.isPvPOrDefault())
            client.ask(takeLayer(0));
        else
            client.leave(true);
    }
}

TEST_F(Battles, ABattleResumesAfterItsClearedLayersAndALossGivesNothing)
{
    startAs("mid");
    const BattleTO dealt = client.enter("reedhaven");
    // Rusty Rain leads, with 15% more defence for all.
    EXPECT_EQ(dealt.playerCharacters[0].currentDefence,
              std::ceil((60 + dealt.playerCharacters[0].bonusDefence) * 1.15));
    // An entry during another battle is answered normally with a result code, not refused with an
    // error, so this uses ask and not expectRefusal.
    EXPECT_EQ(client.ask(Client::entry("theOldTower")).respEnterLocation->result, EnterLocationResult::HAS_ONGOING_MAP);
    // Ends the first layer, then buys a continue for 15 of the account's 600 gems, which leaves
    // 585.
    audit({{.type = AuditChangeType::BattleLayerEnd}, {.type = AuditChangeType::BuyContinue, .gemsAfter = 585}});

    const BattleTO resumed = *client.sync().ongoingBattle;
    EXPECT_THAT(resumed.layers[0].enemies, Each(Field(&CharacterCardTO::currentHealth, 0)));
    // The second layer has to come back exactly as it was dealt, so a resumed battle is stored and
    // not dealt anew.
    EXPECT_TRUE(resumed.layers[1] == dealt.layers[1]);

    client.leave(false);
    EXPECT_FALSE(client.sync().ongoingBattle);
    // 12000 is what this account starts with, so the cleared layer paid nothing once the battle
    // was lost.
    EXPECT_EQ(profile().coins, 12000);
}

TEST_F(Battles, EntryChecksLockTeamFundsAndSchedule)
{
    startAs("mid");
    expectRefusal(Client::entry("sunspire"), "is locked");
    expectRefusal(Client::entry("nowhere"), "unknown location");
    expectRefusal(Client::entry("theOldTower", Currency::CurrencyCoins), "does not take this currency");
    expectRefusal(Client::entry("huntMedium"), "is not running");
    expectRefusal(Client::entry("vaultHard", Currency::CurrencyGems), "needs a higher level");
    expectRefusal(quickCombatAt("howlingWood"), "no quick combat");

    // Entries count when the battle is entered, not when it is won: three lost battles use up all
    // three.
    for (int entry = 0; entry < 3; ++entry) {
        client.enter("mineHard");
        client.leave(false);
        server.moveClock(7);
    }
    EXPECT_THAT(client.sync().profile->locationEntriesLeft, Contains(LocationEntriesLeft{"mineHard", 0}));
    expectRefusal(Client::entry("mineHard"), "no entries left");
    // The two fights bring the energy down to 2, below the 4 that an entry here costs, so that the
    // next refusal is about energy.
    client.ask(quickCombatAt("reedhaven"));
    client.ask(quickCombatAt("reedhaven"));
    expectRefusal(Client::entry("reedhaven"), "cannot spend 4 of 2 energy");

    // A day later the three entries are back. That also keeps the last refusal from being about
    // entries, so it can only come from the empty team.
    server.moveClock(DAY);
    EXPECT_THAT(client.sync().profile->locationEntriesLeft, Contains(LocationEntriesLeft{"mineHard", 3}));
    audit({{.type = AuditChangeType::SwitchTeam, .switchTeamAuditChange = SwitchTeamAuditChange{1}}});
    expectRefusal(Client::entry("mineHard"), "the team is empty");
}

TEST_F(Battles, ARefusalByAClockThatMovedSinceTheLastReplyIsNoProblemOfTheGames)
{
    startAs("mid");
    // The moves add up with the minute inside the loop. From Wednesday noon the first entries are
    // tried on Wednesday at 11:00, Thursday at 11:01 and Tuesday at 11:02, and the hunt must be
    // closed at each of them.
    for (const Time move : {-HOUR, DAY, -2 * DAY}) {
        server.moveClock(move);
        // Uses send and reads the status itself, because this refusal must leave no problem
        // behind, which the next line checks.
        EXPECT_EQ(client.send(Client::entry("huntMedium")).server, proto::ServerStatus::SERVER_ERROR);
        EXPECT_THAT(takeProblems(), IsEmpty()) << move;
        // A refusal on any other ground is the game's, clock or no clock.
        server.moveClock(MINUTE);
        expectRefusal(Client::entry("sunspire"), "is locked");
        // Once a reply has told the time, the game has no excuse.
        client.sync();
        expectRefusal(Client::entry("huntMedium"), "is not running");
    }
}

TEST_F(Battles, AGuaranteedRewardComesInTimeAndALostQuickCombatOnlyCosts)
{
    startAs("all");
    int winsWithout = 0;
    for (int fight = 0; fight < 30; ++fight) {
        const RespQuickCombat result = *client.ask(quickCombatAt("ghastlands1")).respQuickCombat;
        const bool came = std::ranges::count(result.rewards, "pikeWarden", &BattleRewardTO::rewardId) > 0;
        EXPECT_EQ(result.resetRewardId.size(), came ? 1U : 0U);
        // Counts the fights in a row without the reward. It may reach 2 but not 3, so after two
        // fights without it the third has to bring it.
        winsWithout = came ? 0 : winsWithout + 1;
        EXPECT_LT(winsWithout, 3);
    }

    // Read after the thirty fights, so that their winnings do not matter and the difference is
    // just the 50 coins that the lost fight costs.
    const int coins = *profile().coins;
    server.forceLostQuickCombat();
    EXPECT_FALSE(client.ask(quickCombatAt("ghastlands1")).respQuickCombat->isBattleWon);
    EXPECT_EQ(profile().coins, coins - 50);
}

TEST_F(Battles, TheEmpressDoublesCoinsWhileSheHasUses)
{
    startAs("all");
    audit({{.type = AuditChangeType::EquipTarot, .equipTarotAuditChange = EquipTarotAuditChange{"theEmpress"}}});
    // The plain pay is 120 coins. The card doubles it for two battles, and the third pays 120
    // again because its uses are gone.
    for (const int pay : {240, 240, 120}) {
        const int coins = *profile().coins;
        client.enter("theOldTower");
        if (pay == 240)
            audit({{.type = AuditChangeType::BattleUseTarot}});
        // The reply to leaving carries a time of use only for a battle in which the card was used.
        EXPECT_EQ(client.leave(true).tarotUsedTime.has_value(), pay == 240);
        EXPECT_EQ(profile().coins, coins + pay);
    }
    const BaseReq refill{.type = ReqRepType::RefillTarot, .reqRefillTarot = ReqRefillTarot{"theEmpress"}};
    // The first refill reports 40 gems; the second, with nothing used in between, reports 0.
    EXPECT_EQ(client.ask(refill).respRefillTarot->gems, 40);
    EXPECT_EQ(client.ask(refill).respRefillTarot->gems, 0);
}

TEST_F(Battles, AnArenaLayerIsHeldHarvestedAndLost)
{
    startAs("mid");
    client.enter("crownArena", Currency::CurrencyCoins);
    const RespPvPExitLocation first = *client.ask(takeLayer(1)).respPvPExitLocation;
    EXPECT_TRUE(first.pvpOccupy && !first.conflict);
    const BaseReq refresh{.type = ReqRepType::RefreshPvPMatch,
                          .reqRefreshPvPMatch = ReqRefreshPvPMatch{{"crownArena"}}};
    EXPECT_EQ(client.ask(refresh).respRefreshPvPMatch->matchedMaps.at(0).layers.at(1).name, profile().name);

    server.moveClock(12 * HOUR);
    const BaseReq harvest{.type = ReqRepType::ClaimPvPHarvest, .reqClaimPvPHarvest = ReqClaimPvPHarvest{"crownArena"}};
    // Twelve hours of holding yield 6. A second claim at the same clock time brings no
    // notification, so the first has used up the whole span.
    EXPECT_EQ(client.ask(harvest).notifications.at(0).resourceRewardNotification->amount, 6);
    EXPECT_THAT(client.ask(harvest).notifications, IsEmpty());
    EXPECT_EQ(profile().gems, 600);

    // Makes the next attempt to take a layer fail. The reply then reports a conflict and no
    // occupation, while the layer held since the first battle stays with the player.
    server.forceConflict();
    client.enter("crownArena", Currency::CurrencyGems);
    const BaseResp beaten = client.ask(takeLayer(2));
    EXPECT_TRUE(beaten.respPvPExitLocation->conflict && !beaten.respPvPExitLocation->pvpOccupy);
    EXPECT_EQ(beaten.notifications.at(0).resourceRewardNotification->amount, 5);

    // The held layer is walked past, so the second layer to end is the third.
    client.enter("crownArena", Currency::CurrencyGems);
    audit({{.type = AuditChangeType::BattleLayerEnd}, {.type = AuditChangeType::BattleLayerEnd}});
    EXPECT_EQ(server.playerState().ongoingBattle->layers[2].enemies[0].currentHealth, 0);
    // Taking another layer ends the earlier holding and reports its length. It is the full twelve
    // hours since the layer was taken; the harvest in between does not shorten it.
    EXPECT_EQ(client.ask(takeLayer(2)).respPvPExitLocation->previouslyOccupiedLayers->occupationLength, 12 * HOUR);

    server.notify({.notificationType = NotificationTypeTO::PvPDefeated});
    // The empty audit only serves to fetch the waiting notification. It names layer 2, the one
    // taken last.
    EXPECT_EQ(audit({}).notifications.at(0).pvpDefeatedNotification->pvpLayerOccupiedLength->layer, 2);
    expectRefusal(harvest, "holds no layer");
}

// A holding starts at the harvest time if that lies before the edit, and otherwise at the edit.
// Harvested 12 hours before and lost 2 hours after gives 14 hours; no harvest time, or one in the
// future, gives 2.
TEST_F(Battles, ALayerGivenByAnEditIsHeldFromItsHarvestTimeOrElseFromTheEdit)
{
    startAs("mid");
    struct Given {
        const char* what;
        Time harvestedBefore; // The edit; none for no harvest time.
        Time heldFor;         // Until its loss, two hours after the edit.
    };
    // Each loss leaves the start of that holding behind, which the next edit must not take up.
    for (const auto& [what, harvestedBefore, heldFor] :
         {Given{"harvested half a day before", 12 * HOUR, 14 * HOUR}, Given{"without a harvest time", 0, 2 * HOUR},
          Given{"harvested in an hour", -HOUR, 2 * HOUR}}) {
        SCOPED_TRACE(what);
        const Time given = server.now();
        // Zero stands for no harvest time here. A negative offset yields a time after the edit:
        // -HOUR becomes one hour from now.
        const Time harvested = harvestedBefore ? given - harvestedBefore : 0;
        server.editAccount([&](StoredAccount& account) {
            account.progress->state->profile->pvpOccupyTO = {{"crownArena", 1, harvested}};
        });
        // A missing harvest time is filled in with the time of the edit, while a future one is
        // kept as written, though the holding is not counted from it.
        EXPECT_EQ(profile().pvpOccupyTO.at(0).lastHarvestingTime, harvestedBefore ? harvested : given);
        server.moveClock(HOUR);
        // An edit of something else goes on with the holding.
        server.editAccount([](StoredAccount& account) { account.progress->state->profile->gems = 500; });
        server.moveClock(HOUR);

        server.notify({.notificationType = NotificationTypeTO::PvPDefeated});
        EXPECT_EQ(audit({}).notifications.at(0).pvpDefeatedNotification->pvpLayerOccupiedLength->occupationLength,
                  heldFor);
    }
}

TEST_F(Battles, MatchMakingMayBeToldToFindNoMatchAndStillGivesUpTheLayer)
{
    startAs("mid");
    client.enter("crownArena", Currency::CurrencyCoins);
    // Without a held layer the later check for an empty list would prove nothing, so the test
    // stops here if taking it fails.
    ASSERT_TRUE(client.ask(takeLayer(1)).respPvPExitLocation->pvpOccupy);
    const BaseReq makeMatch{.type = ReqRepType::MapMatchMaking, .reqMapMatchMaking = ReqMapMatchMaking{{"crownArena"}}};

    // Only the next two searches come back empty; the third, further down, finds a match again.
    server.forceNoMatch(2);
    for (int empty = 0; empty < 2; ++empty)
        EXPECT_THAT(client.ask(makeMatch).respMapMatchMaking->matchedMaps, IsEmpty()) << empty;
    // The layer is gone although neither search found a match, so giving it up does not depend on
    // the outcome.
    EXPECT_THAT(profile().pvpOccupyTO, IsEmpty());
    const auto matches = client.ask(makeMatch).respMapMatchMaking->matchedMaps;
    ASSERT_EQ(matches.size(), 1u);
    EXPECT_EQ(matches.at(0).layers.size(), 5u);
}

} // namespace
} // namespace tarrowind::devserver
