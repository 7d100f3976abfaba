/*
 * Checks what the server charges, grants and withholds outside battle: card draws, energy, timed
 * packages, flash sales, evolution, daily rewards, collections and leaderboards. The tests send
 * requests as one player and compare the profile with sums written out from the account's starting
 * values. Much of it turns on time, so the tests move the server's clock forward and back and
 * check that nothing is paid twice, revived or lost. The leaderboard tests also compare two
 * independent answers, the win the player is given and the board of the same period.
 */
#include "base/Random.h"
#include "devserver/ServerFixture.h"

#include <map>

namespace tarrowind::devserver {
namespace {

using namespace proto;
using namespace testing;
using Economy = ServerTest;

BaseReq purchaseOf(const std::string& id)
{
    return {.type = ReqRepType::BuyShopProduct, .reqBuyShopProduct = ReqBuyShopProduct{id}};
}

// With gambled set, the claim stakes 100 coins on doubling the reward; the sums in the tests below
// show this.
BaseReq dailyClaim(bool gambled)
{
    return {.type = ReqRepType::DailyRewardClaimed, .reqDailyRewardClaimed = ReqDailyRewardClaimed{gambled}};
}

TEST_F(Economy, DrawsGrantOnlyWhatWasWonFromTheUnlockedRaces)
{
    startAs("new");
    const BaseReq single{.type = ReqRepType::BuyRandomCardByResource,
                         .reqBuyRandomCardByResource = ReqBuyRandomCardByResource{"gems"}};
    expectRefusal(single, "cannot spend 50 of 20 gems");
    server.editAccount([](StoredAccount& account) { account.progress->state->profile->gems = 500; });

    const auto table = client.ask(single).respBuyRandomCardByResource->cards;
    ASSERT_THAT(table, SizeIs(3));
    // The reply shows three cards but only the first is granted. The wildcard stands for the card
    // that the new account already has.
    EXPECT_THAT(profile().cards, ElementsAre(_, table[0]));

    const auto bulk = client
                          .ask({.type = ReqRepType::BuyRandomBulkCardByResource,
                                .reqBuyBulkRandomCardByResource = ReqBuyBulkRandomCardByResource{"gems"}})
                          .respBuyBulkRandomCardByResource->cards;
    // The four names are the only cards that may turn up for this account, however the draw falls;
    // any other would come from a race still locked.
    EXPECT_THAT(
        bulk, Each(Field(&CharacterCardTO::refId, AnyOf("pikeWarden", "hedgeArcher", "copperKettle", "queenIsolde"))));
    // Two cards before and ten from the bulk draw make 12. The single draw took 50 of the 500 gems
    // and the bulk draw the other 450.
    EXPECT_THAT(profile().cards, SizeIs(12));
    EXPECT_EQ(profile().gems, 0);
}

TEST_F(Economy, EnergyAndPackagesCostWhatTheContentSays)
{
    startAs("mid");
    const BaseReq fight{.type = ReqRepType::QuickCombat,
                        .reqQuickCombat = ReqQuickCombat{"ghastlands3", Currency::CurrencyGems}};
    client.ask(fight);
    // The request names the amount and the price that the game believes in. Three energy for 1 gem
    // is refused and for 2 gems accepted, so the server compares with its own price.
    expectRefusal({.type = ReqRepType::BuyEnergyByGems, .reqBuyEnergyByGems = ReqBuyEnergyByGems{3, 1}},
                  "not the price");
    client.ask({.type = ReqRepType::BuyEnergyByGems, .reqBuyEnergyByGems = ReqBuyEnergyByGems{3, 2}});
    EXPECT_EQ(energy(), 34);

    client.ask(purchaseOf("quickCombatBronze"));
    client.ask(purchaseOf("staminaBronze"));
    // A package lasts 30 minutes. The second one is added to the end of the first, so the expiry
    // is a full hour after noon.
    EXPECT_EQ(client.ask(purchaseOf("staminaBronze")).respBuyShopProduct->expiration->expiryTime, NOON + HOUR);
    client.ask(fight);
    // The same fight leaves the energy at 34 this time, because the stamina package is running.
    EXPECT_EQ(energy(), 34);
    EXPECT_EQ(profile().gems, 600 - 1 - 2 - 30 - 30);

    // The clock now stands exactly at the expiry time, and the package must already count as over.
    server.moveClock(HOUR);
    EXPECT_THAT(client.sync().shopProductExpirations, IsEmpty());
}

TEST_F(Economy, AClockSetBackTakesNothingThatGrewAndLeavesAPackageItsTime)
{
    startAs("mid");
    const BaseReq fight{.type = ReqRepType::QuickCombat,
                        .reqQuickCombat = ReqQuickCombat{"ghastlands3", Currency::CurrencyGems}};
    // This first package ends half an hour after noon. The clock is later set back to 11:03,
    // before that end, and the package must not come to life again.
    client.ask(purchaseOf("staminaBronze"));
    server.moveClock(DAY);
    // Spends energy so that some can grow back in the next three minutes; that growth is what the
    // set-back must not take away.
    client.ask(fight);
    server.moveClock(3 * MINUTE);
    client.ask(purchaseOf("staminaBronze"));
    const int grown = energy();

    server.moveClock(-DAY - HOUR);
    const PlayerStateTO state = client.sync();
    EXPECT_EQ(energy(), grown);
    ASSERT_THAT(state.shopProductExpirations, SizeIs(1)) << "the first package stays ended";
    // The second package was bought just before the set-back with its 30 minutes untouched. Its
    // expiry moves back with the clock, so 30 minutes still remain and not more than a day.
    EXPECT_EQ(state.shopProductExpirations[0].expiryTime, server.now() + 30 * MINUTE);
}

TEST_F(Economy, APackageThatRanOutStaysEndedWhenTheClockGoesBackBeforeItsEnd)
{
    // No request falls between the end and the set-back, so none of them shows that the clock went back.
    startAs("mid");
    const BaseReq fight{.type = ReqRepType::QuickCombat,
                        .reqQuickCombat = ReqQuickCombat{"ghastlands3", Currency::CurrencyGems}};
    client.ask(purchaseOf("staminaBronze"));
    // Forty minutes pass the package's end at 30. Going back 20 then puts the clock at minute 20,
    // where a bare comparison with the stored expiry would show it as running.
    server.moveClock(40 * MINUTE);
    server.moveClock(-20 * MINUTE);
    EXPECT_THAT(client.sync().shopProductExpirations, IsEmpty());
    const int before = energy();
    client.ask(fight);
    EXPECT_LT(energy(), before) << "the fight is not free";

    // The same once more for a restart that resets the clock: the package ran out within the hour
    // and must stay ended afterwards.
    client.ask(purchaseOf("staminaBronze"));
    server.moveClock(HOUR);
    server.restart(true);
    EXPECT_THAT(client.sync().shopProductExpirations, IsEmpty()) << "nor after a restart that resets the clock";
}

TEST_F(Economy, AResentRequestKeepsItsFirstTimeSoThatGameAndServerFollowAClockSetBackAlike)
{
    startAs("mid");
    const BaseReq fight{.type = ReqRepType::QuickCombat,
                        .reqQuickCombat = ReqQuickCombat{"ghastlands3", Currency::CurrencyGems}};
    const BaseReq sale{.type = ReqRepType::CurrentFlashSale};
    const BaseResp read = client.ask(fight);
    const Time stored = profile().energy->lastHarvestTime;
    server.moveClock(MINUTE);
    const BaseResp lost = client.ask(sale);
    server.moveClock(-3 * HOUR);
    // After this the same sale request counts as resent, so its reply carries the time of the
    // first answer and not the clock's new one.
    newConnection = true;
    const BaseResp resent = client.ask(sale);
    EXPECT_EQ(resent.serverTime, lost.serverTime);
    const BaseResp next = client.ask(sale);

    // A game that read these replies, and not the lost one, follows every step back from one to the next.
    const Time followed =
        std::max<Time>(0, read.serverTime - resent.serverTime) + std::max<Time>(0, resent.serverTime - next.serverTime);
    EXPECT_EQ(followed, 3 * HOUR);
    // The server moved its stored energy time by the same 3 hours. If the two differed, game and
    // server would disagree about the energy.
    EXPECT_EQ(profile().energy->lastHarvestTime, stored - followed);
}

TEST_F(Economy, SaleProductsAreSoldOnlyDuringTheSale)
{
    startAs("mid");
    EXPECT_THAT(client.ask(purchaseOf("cardsGoldSale")).respBuyShopProduct->cards, SizeIs(3));
    // 5500 coins on top of 12000 give the 17500 below, and the two products together cost 370
    // gems.
    EXPECT_EQ(client.ask(purchaseOf("coinsSilverSale")).respBuyShopProduct->coinsAmount, 5500);
    EXPECT_EQ(profile().gems, 600 - 300 - 70);
    EXPECT_EQ(profile().coins, 17500);

    // The sale ended eight hours after noon, so at 21:00 the reply names the next one, starting at
    // midnight, and the product is refused in between.
    server.moveClock(9 * HOUR);
    EXPECT_EQ(client.ask({.type = ReqRepType::CurrentFlashSale}).respCurrentOrNextFlashSale->flashSale->startDateTime,
              NOON + 12 * HOUR);
    expectRefusal(purchaseOf("coinsSilverSale"), "not on sale");
}

TEST_F(Economy, TheWeeksSalesComeInTurnAndTheWeekWrapsAround)
{
    startAs("mid");
    // The same request answers with the running sale or, if none runs, with the next one, so the
    // calls below check an end time first and start times after that.
    const auto sale = [&] {
        return *client.ask({.type = ReqRepType::CurrentFlashSale}).respCurrentOrNextFlashSale->flashSale;
    };
    // Wednesday noon, then Thursday 13:00, then Sunday 11:00.
    EXPECT_EQ(sale().endDateTime, NOON + 8 * HOUR);
    server.moveClock(25 * HOUR);
    // From Thursday 13:00 the next sale is the one on Saturday at 10:00.
    EXPECT_EQ(sale().startDateTime, NOON + 70 * HOUR);
    server.moveClock(70 * HOUR);
    const auto monday = sale();
    // On Sunday at 11:00 no further sale is left in the week, so the answer has to be Monday at
    // 8:00 in the next one.
    EXPECT_EQ(monday.startDateTime, NOON + 4 * DAY + 20 * HOUR);
    EXPECT_THAT(monday.inGameSaleItems, ElementsAre("coinsSilverSale", "cardsGoldSale"));
    // Being listed in the coming sale is not enough; the product can be bought only once that sale
    // has begun.
    expectRefusal(purchaseOf("coinsSilverSale"), "not on sale");
}

TEST_F(Economy, EvolutionTakesItsMaterialsAndItsPrice)
{
    startAs("mid");
    const auto evolution = [](int id, std::vector<int> materials, std::optional<Currency> currency) {
        return BaseReq{.type = ReqRepType::EvolveCharacter,
                       .reqEvolveCharacter = ReqEvolveCharacter{{materials.begin(), materials.end()}, id, currency}};
    };
    expectRefusal(evolution(2, {7, 8}, Currency::CurrencyGems), "cannot evolve");
    expectRefusal(evolution(1, {7, 9}, Currency::CurrencyGems), "too few cards");
    // Naming one card twice must not count as two materials: the second mention is treated as a
    // card that the player does not have.
    expectRefusal(evolution(1, {7, 7}, Currency::CurrencyGems), "not the player's");
    expectRefusal(evolution(1, {7, 8}, std::nullopt), "no price");
    expectRefusal(evolution(5, {5}, std::nullopt), "its own material");

    client.ask(evolution(1, {7, 8}, Currency::CurrencyGems));
    client.ask(evolution(5, {6}, std::nullopt));
    // The evolved card keeps its id and its place at the front, and only what it is changes. Code
    // that holds the id, such as a team, can go on using it.
    EXPECT_TRUE(profile().cards.front() == (CharacterCardTO{.id = 1, .refId = "rustyRain_2", .level = 1}));
    // Cards 7, 8 and 6 are used up, which leaves seven of ten. The refused requests before took
    // nothing.
    EXPECT_THAT(profile().cards, SizeIs(7));
    // Only the first evolution has a price, 30 gems; the second names no currency and costs none.
    EXPECT_EQ(profile().gems, 570);
    EXPECT_THAT(server.playerState().playerTokens->ownedCardRefId, IsSupersetOf({"rustyRain_2", "pikeWarden_2"}));
}

TEST_F(Economy, TheDailyRewardComesOnceADayAndItsGambleIsRolledOnce)
{
    startAs("mid");
    server.forceGamble(true);
    // Asks often, so that a roll made anew for each request would almost surely show a different
    // result at some point.
    for (int ask = 0; ask < 8; ++ask)
        EXPECT_TRUE(client.ask({.type = ReqRepType::DailyRewardGambleChance}).respDailyRewardGambleChance->hasWon);
    EXPECT_EQ(client.ask(dailyClaim(true)).respDailyRewardClaimed->claimedRewardId, 1);
    // The gamble costs 100 coins and doubles the reward of 300 to 600.
    EXPECT_EQ(profile().coins, 12000 - 100 + 600);
    expectRefusal(dailyClaim(false), "has been claimed");

    for (int day = 2; day <= 3; ++day) {
        server.moveClock(DAY);
        EXPECT_EQ(client.ask(dailyClaim(false)).respDailyRewardClaimed->claimedRewardId, day);
    }
    server.moveClock(DAY);
    server.forceGamble(true);
    // The fourth reward is a card, and the won gamble doubles it to two. Their ids follow on from
    // the account's ten cards.
    EXPECT_THAT(client.ask(dailyClaim(true)).respDailyRewardClaimed->generatedIds, ElementsAre(11, 12));
    server.moveClock(30 * DAY);
    // After a gap of thirty days the rewards start again from the first.
    EXPECT_EQ(client.ask(dailyClaim(false)).respDailyRewardClaimed->claimedRewardId, 1);

    const BaseReq chance{.type = ReqRepType::DailyRewardGambleChance};
    server.forceGamble(false);
    EXPECT_FALSE(client.ask(chance).respDailyRewardGambleChance->hasWon);
    // The lost roll has been shown. Going back two days and forcing a win checks that the stored
    // roll stands and the day cannot be tried again.
    server.moveClock(-2 * DAY);
    server.forceGamble(true);
    EXPECT_FALSE(client.ask(chance).respDailyRewardGambleChance->hasWon) << "a clock set back cannot roll again";
}

TEST_F(Economy, AGambleShownBeforeMidnightPaysByItsRollAtAClaimAfterIt)
{
    startAs("mid");
    const BaseReq chance{.type = ReqRepType::DailyRewardGambleChance};
    server.forceGamble(true);
    EXPECT_TRUE(client.ask(chance).respDailyRewardGambleChance->hasWon);
    // Moves from noon to midnight, into the next day. A loss is then forced, so the claim can pay
    // double only if it uses the roll shown before and not a new one.
    server.moveClock(12 * HOUR);
    server.forceGamble(false);
    EXPECT_EQ(client.ask(dailyClaim(true)).respDailyRewardClaimed->claimedRewardId, 1);
    EXPECT_EQ(profile().coins, 12000 - 100 + 600) << "paid double, as the gamble showed";

    // That roll was a win, so seeing a win again here would mean it had outlived its claim.
    server.moveClock(WEEK);
    EXPECT_FALSE(client.ask(chance).respDailyRewardGambleChance->hasWon) << "a roll that a claim used is not kept";
}

TEST_F(Economy, ACompleteCollectionPaysOnce)
{
    startAs("mid");
    const auto claim = [](const char* id) {
        return BaseReq{.type = ReqRepType::CardCollectionRewardCollected,
                       .reqCardCollectionRewardCollected = ReqCardCollectionRewardCollected{id}};
    };
    // A collection pays only when each of its cards has been owned at some time; this one has
    // cards that the player never had.
    expectRefusal(claim("riverFolk"), "never owned");
    EXPECT_THAT(client.ask(claim("firstCompany")).respCardCollectionRewardCollected->generatedIds, SizeIs(1));
    // The reward is one card and 50 gems on top of 600.
    EXPECT_EQ(profile().gems, 650);
    expectRefusal(claim("firstCompany"), "has been claimed");
}

TEST_F(Economy, ALeaderboardWinIsCreditedAndDeliveredOnce)
{
    startAs("mid");
    const auto boards = [this] {
        return *client.ask({.type = ReqRepType::LeaderboardList}).respLeaderboardList->leaderboards;
    };
    // Without honour in the period the player has no position at all, which is different from
    // position 0, the top of the board.
    EXPECT_FALSE(boards().weekly->playerPosition);
    client.enter("reedhaven");
    client.leave(true);
    EXPECT_EQ(boards().monthly->playerHonourPoints, 18);
    server.addHonour(100'000);
    EXPECT_EQ(boards().weekly->playerPosition, 0);
    client.ask({.type = ReqRepType::GetPlayerByAccountId,
                .reqGetPlayerByAccountId = ReqGetPlayerByAccountId{boards().weekly->players.at(1).accountId}});

    server.moveClock(WEEK);
    const LeaderboardWinDataTO weekly = boards().leaderboardWins.at(0);
    EXPECT_EQ(weekly.week, 14);
    // Positions in a win count from 1 and those on a board from 0: the same first place is 1 here
    // and 0 in the past week's board below.
    EXPECT_EQ(weekly.playerPosition, 1);
    // The card is already in the profile when the win is announced, so the reward is credited by
    // the server and the announcement only reports it.
    EXPECT_EQ(weekly.leaderboardReward.at(0).generatedId, profile().cards.back().id);
    // The list of boards has delivered the win, so a later sync must not deliver it again.
    EXPECT_THAT(client.sync().leaderboardWins, IsEmpty());
    const BaseReq pastWeek{.type = ReqRepType::LeaderboardListWeek,
                           .reqLeaderboardDataWeek = ReqOldLeaderboardDataWeek{2026, 14}};
    EXPECT_EQ(client.ask(pastWeek).respLeaderboardDataWeek->leaderboardWeek->playerPosition, 0);

    server.moveClock(3 * WEEK);
    const PlayerStateTO state = client.sync();
    // The player earned no honour in these three weeks, so there is no weekly win, only the one
    // for April. It brings 125 gems.
    EXPECT_THAT(state.leaderboardWins, ElementsAre(Field(&LeaderboardWinDataTO::month, 4)));
    EXPECT_EQ(state.profile->gems, 600 + 125);
    EXPECT_THAT(boards().leaderboardWins, IsEmpty());
}

// A win is counted from the accounts' honour in its period rather than read off a board built for it: it must stand
// where that period's board shows the player, among rivals, ranked players and accounts listed before and after it
// with as much honour.
TEST_F(Economy, EachWinStandsWhereItsPeriodsBoardShowsThePlayerAmongEqualHonour)
{
    // One account is made before the player's and one after it, so that equal honour is tested
    // against accounts on both sides in the server's order.
    Client earlier = newClient();
    earlier.logIn();
    const std::string earlierId = server.account().id;
    startAs("mid");
    const std::string ownId = server.account().id;
    Client later = newClient();
    later.logIn();
    const std::string laterId = server.account().id;

    const auto boardOf = [this](const Period& period) {
        if (period.monthly) {
            return *client
                        .ask({.type = ReqRepType::LeaderboardListMonth,
                              .reqLeaderboardDataMonth = ReqOldLeaderboardDataMonth{period.year(), period.number()}})
                        .respLeaderboardDataMonth->leaderboardMonth;
        }
        return *client
                    .ask({.type = ReqRepType::LeaderboardListWeek,
                          .reqLeaderboardDataWeek = ReqOldLeaderboardDataWeek{period.year(), period.number()}})
                    .respLeaderboardDataWeek->leaderboardWeek;
    };
    std::vector<Period> periods;
    // Stepping back before the first push leaves out the running week and month. A month follows
    // whenever the count reaches a multiple of four: four weeks and a month, then three weeks and
    // a month each, up to 37 weeks and 12 months. The wins are later compared by index, so this
    // order matters.
    for (Period week = Period::weekAt(NOON), month = Period::monthAt(NOON); periods.size() < 48;) {
        periods.push_back(week = week.previous());
        if (periods.size() % 4 == 0)
            periods.push_back(month = month.previous());
    }
    // The player ties with one of the board's first forty, and each other account holds as much, one less or one more.
    Random random(67);
    std::map<std::string, List<PeriodHonour>> honour;
    for (const Period& period : periods) {
        // The boards are read before any account gets its honour, so the tied points belong to one
        // of the other players listed.
        const int tied = boardOf(period).players.at(random.index(40)).honourPoints;
        honour[ownId].push_back({.monthly = period.monthly, .start = period.start, .points = tied});
        for (const std::string& other : {earlierId, laterId}) {
            // index(3) gives 0 to 2, so a tie at 500 puts the other account at 499, 500 or 501.
            const int points = tied + static_cast<int>(random.index(3)) - 1;
            honour[other].push_back({.monthly = period.monthly, .start = period.start, .points = points});
        }
    }
    // Writes the honour only after all points are chosen, since each edit would change the boards
    // they are drawn from.
    for (const auto& [id, rows] : honour)
        server.editAccount([&rows](StoredAccount& account) { account.progress->honour = rows; }, id);

    const auto wins =
        client.ask({.type = ReqRepType::LeaderboardList}).respLeaderboardList->leaderboards->leaderboardWins;
    ASSERT_EQ(wins.size(), periods.size());
    std::size_t ties = 0;
    for (std::size_t at = 0; at < periods.size(); ++at) {
        const LeaderboardDataTO board = boardOf(periods[at]);
        // Adds 1 because the win counts places from 1 and the board from 0. If the board did not
        // list the player, value() would throw.
        EXPECT_EQ(wins[at].playerPosition, board.playerPosition.value() + 1) << "win " << at;
        EXPECT_EQ(wins[at].playerHonourPoints, board.playerHonourPoints) << "win " << at;
        EXPECT_EQ(wins[at].month.has_value(), periods[at].monthly);
        ties += std::ranges::count(board.players, wins[at].playerHonourPoints, &LeaderboardPlayerTO::honourPoints) > 1;
    }
    // On each board at least two players must hold the player's honour. Without this the test
    // could pass although no place was ever decided between equals.
    EXPECT_EQ(ties, periods.size());
}

TEST_F(Economy, TheBoardsHoldPlayersInEveryBandAndSomeHaveSeveralTeams)
{
    startAs("mid");
    const LeaderboardsTO boards = *client.ask({.type = ReqRepType::LeaderboardList}).respLeaderboardList->leaderboards;
    ASSERT_THAT(boards.monthly->players, SizeIs(Gt(400)));
    EXPECT_TRUE(std::ranges::is_sorted(boards.weekly->players, std::greater{}, &LeaderboardPlayerTO::honourPoints));

    // A content version of 0 in the header makes the server send the game content with the next
    // sync reply.
    client.header.contentVersion = 0;
    const GameContentTO content = *client.syncReply().respSyncPlayer->gameContent;
    std::vector<int> starts;
    for (const auto& band : content.leaderboardRankMonths) {
        // Only the bands of April count, the month that the clock stands in and that the monthly
        // board shows.
        if (band.month == 4)
            starts.push_back(band.leaderboardRank->honourNeeded);
    }
    ASSERT_THAT(starts, SizeIs(51));
    for (std::size_t band = 0; band < starts.size(); ++band) {
        // A band runs from its own start up to, but not including, the next one's; the last is
        // open above. The starts must come in rising order, or a band would be empty and the check
        // fail.
        const int end = band + 1 < starts.size() ? starts[band + 1] : INT32_MAX;
        EXPECT_TRUE(std::ranges::any_of(boards.monthly->players,
                                        [&](const LeaderboardPlayerTO& player) {
                                            return player.honourPoints >= starts[band] && player.honourPoints < end;
                                        }))
            << "band from " << starts[band];
    }

    const auto detailsOf = [this](const std::string& id) {
        return *client
                    .ask({.type = ReqRepType::GetPlayerByAccountId,
                          .reqGetPlayerByAccountId = ReqGetPlayerByAccountId{id}})
                    .respGetPlayerByAccountId->playerState->profile;
    };
    // The first ranked player has five teams, the last of them without cards, so a viewer has to
    // cope with an empty team as well.
    const PlayerProfileTO many = detailsOf("ranked-0");
    ASSERT_THAT(many.teamEntries, SizeIs(5));
    EXPECT_THAT(many.teamEntries.front().teamCardIds, SizeIs(4));
    EXPECT_THAT(many.teamEntries.back().teamCardIds, IsEmpty());
    EXPECT_THAT(detailsOf("ranked-1").teamEntries, SizeIs(1));
    expectRefusal(
        {.type = ReqRepType::GetPlayerByAccountId, .reqGetPlayerByAccountId = ReqGetPlayerByAccountId{"ranked-9999"}},
        "unknown account");
}

} // namespace
} // namespace tarrowind::devserver
