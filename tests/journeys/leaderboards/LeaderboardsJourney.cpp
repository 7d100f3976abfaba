/*
 * Tests the leaderboards from the menu and its lists to the wins paid when a period ends. The
 * fixture opens the screen, compares prize tiles with their bands, claims wins and reads or writes
 * the stored preferences. Many tests give the server's player honour, skip past the end of a
 * period and then let a fetch or a sync bring the win. That win is kept in a preference under the
 * account's key until it is claimed, which is how it outlives a restart; comparing the client with
 * the server afterwards shows whether it was credited twice.
 */
#include "devserver/Periods.h"
#include "engine/context/EventBus.h"
#include "engine/display/SlicedImage.h"
#include "engine/display/Stage.h"
#include "engine/ui/PopUpManager.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/controls/TabBar.h"
#include "game/clocks/GameClock.h"
#include "game/events/MenuEvents.h"
#include "game/features/leaderboards/LeaderBoardMenu.h"
#include "game/features/leaderboards/UntoldLeaderBoardWins.h"
#include "game/features/leaderboards/info/LeaderBoardInfoScreen.h"
#include "game/features/leaderboards/list/LeaderBoardList.h"
#include "game/features/leaderboards/popups/LeaderBoardPlayerDetailsPopUp.h"
#include "game/features/leaderboards/popups/LeaderBoardRewardPopUp.h"
#include "game/features/leaderboards/popups/LeaderBoardWinResultPopup.h"
#include "game/features/leaderboards/prizes/LeaderBoardPrizeContainer.h"
#include "game/features/settings/language/LanguageChangeEvent.h"
#include "game/model/content/GameContent.h"
#include "game/model/content/LeaderBoardRankData.h"
#include "game/model/content/Localization.h"
#include "game/model/player/AccountManager.h"
#include "game/model/player/GamePlayer.h"
#include "game/services/notifications/NotificationManager.h"
#include "game/transfer/LocalStorage.h"
#include "game/ui/controls/HonourPoints.h"
#include "game/ui/popups/ErrorPopup.h"
#include "game/utils/StringUtils.h"
#include "journeys/leaderboards/LeaderboardSteps.h"
#include "platform/Loop.h"
#include "proto/Account.h"
#include "proto/Codec.h"
#include "proto/Operations.h"
#include "support/driver/BattleSteps.h"
#include "support/driver/Journey.h"
#include "support/driver/ScreenReading.h"
#include "support/driver/SessionSteps.h"

namespace tarrowind {

namespace {

// Milliseconds, as skipTime takes them here.
constexpr double HOUR = 3'600'000;
constexpr double DAY = 24 * HOUR;

struct Leaderboards : Journey {
    void open()
    {
        game.tap("button_leaderboard");
        game.waitFor<LeaderBoardMenu>();
        game.waitFor("leaderBoardTabs");
        game.runFor(1000);
    }

    // Counts the requests for the overall list alone; those for the month and the week have types
    // of their own.
    std::size_t fetches() { return requestsOf(game, proto::ReqRepType::LeaderboardList).size(); }

    /// The prize tiles in view, and where the tops of their bands are.
    std::vector<std::pair<double, double>> tilesAndBands()
    {
        const auto list = game.find<LeaderBoardList>();
        std::vector<std::pair<double, double>> found;
        for (const auto& tile : game.find<LeaderBoardPrizeContainer>()->tiles()) {
            // The container also holds tiles that are not in use at the moment, and those have no
            // band to be compared with.
            if (!tile->isShown())
                continue;
            // Item -1 addresses the header of a group in the list, not one of its rows.
            const auto header = list->rendererAt<LeaderBoardListHeaderRenderer>({tile->leaderBoardIndex(), -1});
            // A failure is added without leaving the loop, so the remaining tiles are still
            // gathered and reported.
            if (!header)
                ADD_FAILURE() << "a tile shows band " << tile->leaderBoardIndex() << ", which has left the view";
            else
                found.emplace_back(tile->boundsIn(nullptr).y, header->boundsIn(nullptr).y);
        }
        return found;
    }

    std::vector<int> bandsWithTiles()
    {
        std::vector<int> bands;
        for (const auto& tile : game.find<LeaderBoardPrizeContainer>()->tiles()) {
            if (tile->isShown())
                bands.push_back(tile->leaderBoardIndex());
        }
        // Sorted because the order of the tiles says nothing about the order of their bands, and
        // the results are compared as wholes.
        std::ranges::sort(bands);
        return bands;
    }

    /// Level with the band's first row, but within the list.
    void expectTilesLevelWithTheirBands()
    {
        const auto pairs = tilesAndBands();
        // With no pairs the loop below would pass without having checked a thing.
        ASSERT_FALSE(pairs.empty());
        const Rect list = game.find<LeaderBoardList>()->boundsIn(nullptr);
        // The furthest down a tile may sit, counted from the list's top, if it is to stay wholly
        // inside. The first tile's height stands for the others.
        const double lowest = list.height - game.find<LeaderBoardPrizeContainer>()->tiles()[0]->height();
        // With the list at 200 and a lowest offset of 700, a band at 300 puts its tile at 306. A
        // band at 150 gives -44, held at 0, so the tile stays at 200; one at 1000 gives 806, held
        // at 700, so it stops at 900.
        for (const auto& [tile, band] : pairs)
            EXPECT_NEAR(tile, list.y + std::clamp(band - list.y + 6, 0.0, lowest), 1);
    }

    /// Waits for the chest to open, then claims.
    void claim()
    {
        // Holding the pointer keeps the popup's object alive, so it can still be asked whether it
        // has been disposed of.
        const auto popup = pressClaimWhenItOpens();
        game.waitUntil("the result to close", [&] { return popup->isDisposed(); });
    }

    // Returns straight after the tap, while the popup may still be closing, so a caller can look
    // at what the tap itself has done. claim() adds the wait for the end.
    std::shared_ptr<LeaderBoardWinResultPopup> pressClaimWhenItOpens()
    {
        const auto popup = game.waitFor<LeaderBoardWinResultPopup>();
        game.waitUntil("the claim button", [&] { return popup->getChildByName("claimButton")->touchable(); });
        game.tap(*popup->getChildByName("claimButton"));
        return popup;
    }

    /// Last week's end has passed with the player at the top of it: the next fetch pays the win as it sends it.
    void winLastWeek()
    {
        game.start("mid");
        game.server().addHonour(100'000);
        // Eight days pass the end of a week whatever day the account starts on, as no week's end
        // is more than seven away.
        game.skipTime(8 * DAY);
    }

    // Needs a signed-in account: without an id, value() throws.
    std::string ownKey() { return UntoldLeaderBoardWins::keyOf(AccountManager::instance().clide().value()); }

    /// Wins of weeks of one length on the wire, so that each record takes as much.
    static std::vector<proto::LeaderboardWinDataTO> weeksOfOneLength(int first, std::size_t count)
    {
        // The rewards with their ids of 200 characters make a record large, so that few records
        // fill the share. Callers count weeks from 1000 upwards, which keeps the week numbers at
        // four digits.
        std::vector<proto::LeaderboardWinDataTO> made;
        for (int week = first; week < first + static_cast<int>(count); ++week) {
            made.push_back({.playerPosition = 1, .playerHonourPoints = 900, .year = 2024, .week = week});
            for (int reward = 0; reward < 4; ++reward)
                made.back().leaderboardReward.push_back(
                    {.rewardType = proto::LeaderboardRewardsType::LeaderboardReward_Coins,
                     .rewardId = std::string(200, 'r'),
                     .amount = 1});
        }
        return made;
    }

    void keep(const std::vector<proto::LeaderboardWinDataTO>& wins)
    {
        // The preference is touched inside a turn of the game's loop, as in the two helpers below.
        // The turn has run by the time the call returns, so a value captured by reference can be
        // used at once.
        game.loop().turn([&] { UntoldLeaderBoardWins::keep(wins); });
    }

    std::optional<std::string> stored(const std::string& key)
    {
        std::optional<std::string> value;
        game.loop().turn([&] { value = LocalStorage::retrieveMessage(key); });
        return value;
    }

    // An empty optional is passed to clear a key.
    void store(const std::string& key, const std::optional<std::string>& value)
    {
        game.loop().turn([&] { LocalStorage::storeMessage(key, value); });
    }

    /// The arrival in the menu has run to its end without a result popup.
    void expectNoWinShown()
    {
        game.runFor(3000);
        EXPECT_FALSE(game.find<LeaderBoardWinResultPopup>());
    }

    /// The win that the server paid before the reload shows now without claiming, once.
    void expectToldOnceUnclaimed()
    {
        game.waitFor<LeaderBoardWinResultPopup>();
        // Showing the win does not forget it: the record has to stay until the claim, or a game
        // closed with the popup open would lose it.
        EXPECT_TRUE(stored(ownKey()));
        claim();
        // The server's balances already hold this win, so a claim that credited it again would put
        // the client ahead of them.
        game.expectInSyncWithServer();
        EXPECT_FALSE(stored(ownKey()));
        // The second start proves the claim is remembered beyond the session.
        game.restart();
        expectNoWinShown();
        game.expectInSyncWithServer();
    }
};

// The requests are counted before a tab is touched and again after the screen was closed and
// reopened. A count of exactly two at the end means that going through the tabs fetched nothing,
// while opening did.
TEST_F(Leaderboards, TheScreenFetchesOnceAndShowsItsTabsWithCountdowns)
{
    game.start("mid");
    open();
    EXPECT_EQ(fetches(), 1u);
    EXPECT_EQ(requestsOf(game, proto::ReqRepType::LeaderboardListMonth).size(), 1u);
    EXPECT_EQ(requestsOf(game, proto::ReqRepType::LeaderboardListWeek).size(), 1u);
    EXPECT_TRUE(game.shows("MARCH ends in"));

    game.tap("This week");
    game.runFor(500);
    EXPECT_TRUE(game.shows("This week ends in"));
    expectTilesLevelWithTheirBands();
    game.tap("Last week");
    game.runFor(500);
    EXPECT_TRUE(game.shows("This contest is over"));

    game.tap("close");
    game.waitUntilGone<LeaderBoardMenu>();
    open();
    EXPECT_EQ(fetches(), 2u);
}

TEST_F(Leaderboards, PrizeTilesFollowTheirBandsBothWaysAndOpenTheirPrize)
{
    game.start("mid");
    open();
    game.tap("This month");
    game.runFor(500);
    expectTilesLevelWithTheirBands();

    const auto list = game.find<LeaderBoardList>();
    const Rect bounds = list->boundsIn(nullptr);
    const Point middle = bounds.center();
    for (const double by : {-900.0, -900.0, 600.0}) {
        // Three short drags of a third each keep the finger within the list: -900 is made of three
        // times -300. The last round goes back up, so the tiles are checked in both directions.
        game.drag(middle, middle + Point{0, by / 3});
        game.drag(middle, middle + Point{0, by / 3});
        game.drag(middle, middle + Point{0, by / 3});
        game.runFor(2000);
        expectTilesLevelWithTheirBands();
    }
    // The drags add up to 1200 downwards; the bound is loose because a drag need not scroll by
    // exactly its own length.
    EXPECT_GT(list->verticalScrollPosition(), 500);

    // Far on at once: as many bands in view as before, but others.
    const auto before = bandsWithTiles();
    list->setVerticalScrollPosition(list->verticalScrollPosition() + 2500);
    game.runFor(500);
    // The same number with other bands is the case in which tiles could be left on their old
    // bands, as nothing has to be added or taken away.
    EXPECT_EQ(bandsWithTiles().size(), before.size());
    EXPECT_NE(bandsWithTiles(), before);
    expectTilesLevelWithTheirBands();

    list->setVerticalScrollPosition(0);
    game.runFor(500);
    const auto& tiles = game.find<LeaderBoardPrizeContainer>()->tiles();
    // Band indexes start at 0, so index 2 is the band whose popup says 3.
    const auto third = std::ranges::find(tiles, 2, &LeaderBoardPrize::leaderBoardIndex);
    ASSERT_NE(third, tiles.end());
    game.tap(*(*third)->getChildByName("prizeTile"));
    game.waitFor<LeaderBoardRewardPopUp>();
    EXPECT_TRUE(game.shows("Prize of band 3"));
    EXPECT_TRUE(game.shows("Ends in"));
    game.tap("closeButton");
    game.waitUntilGone<LeaderBoardRewardPopUp>();
}

TEST_F(Leaderboards, PrizeTilesComeInTheFrameThatShowsTheRowsOfANewBoard)
{
    game.start("mid");
    open();
    for (const std::string tab : {"This month", "This week"}) {
        game.tap(tab);
        // The wait stops as soon as rows exist, and no time is run before the checks below. A
        // pause there would hide tiles that come some frames late.
        game.waitUntil("the rows of " + tab, [&] {
            const auto list = game.find<LeaderBoardList>();
            return list && list->period() != 0 && !list->renderers<LeaderBoardBaseItemRenderer>().empty();
        });
        EXPECT_FALSE(bandsWithTiles().empty()) << tab;
        expectTilesLevelWithTheirBands();
    }
}

// Puts a list of its own on the stage and feeds it bands of chosen sizes, then compares height,
// caps and badge of each row with a table. Using the list without the menu leaves the number of
// rows per band to the test.
TEST_F(Leaderboards, ARowTakesItsCapsAndFirstPlaceFromItsPlaceInItsBand)
{
    game.start("mid");
    const auto list = make<LeaderBoardList>();
    list->setSize(800, 900);
    game.loop().turn([&] { game.stage().addChild(list); });
    const auto show = [&](const std::vector<int>& bandSizes) {
        std::vector<LeaderBoardSlotData> slots;
        // Places run on across the bands: sizes 1, 3, 2, 0, 2 give place 1, then 2 to 4, 5 and 6,
        // none, and 7 and 8.
        int position = 0;
        for (const int size : bandSizes) {
            const auto band = static_cast<unsigned>(slots.size());
            std::vector<LeaderBoardPlayer> players;
            for (int row = 0; row < size; ++row) {
                ++position;
                players.emplace_back(proto::LeaderboardPlayerTO{.name = "P" + std::to_string(position), .level = 3},
                                     position, band);
            }
            slots.emplace_back(proto::LeaderboardSlotsTO{}, band, std::move(players));
        }
        // New data goes in within a turn; the two frames after it let the list make and lay out
        // its renderers before they are looked up.
        game.loop().turn([&] { list->setData(slots, 2); });
        game.runFrames(2);
    };
    struct Row {
        GroupedLocation at;
        double height;
        std::string caps;
        int badge; // 0: the first-place image instead
    };
    const auto expectRows = [&](const std::vector<Row>& rows) {
        for (const Row& row : rows) {
            SCOPED_TRACE(testing::Message() << "band " << row.at.group << ", row " << row.at.item);
            const auto renderer = list->rendererAt<LeaderBoardBaseItemRenderer>(row.at);
            ASSERT_TRUE(renderer);
            EXPECT_EQ(renderer->height(), row.height);
            std::string caps;
            for (int child = 0; child < renderer->numChildren(); ++child) {
                // A cap at the very top of its renderer counts as the top one and any other as the
                // bottom one. The words are joined in child order, so a row with both must give
                // topbottom.
                if (const auto* cap = dynamic_cast<const Scale3Image*>(renderer->getChildAt(child).get()))
                    caps += cap->boundsIn(renderer.get()).y == 0 ? "top" : "bottom";
            }
            EXPECT_EQ(caps, row.caps);
            const auto badges = game.findAll<LeaderBoardPositionNumberContainer>(renderer.get());
            // A row without a badge counts as 0, which is what the table holds for place 1.
            EXPECT_EQ(badges.empty() ? 0 : badges.front()->position(), row.badge);
        }
    };

    show({1, 3, 2, 0, 2});
    // A plain row is 68 high and each cap adds 29, hence 97 with one and 126 with two. The rows of
    // band 4 are plain even at its ends. Being the last band is not the reason, for in the second
    // table below the last band keeps its caps.
    expectRows({{{0, 0}, 126, "topbottom", 0},
                {{1, 0}, 97, "top", 2},
                {{1, 1}, 68, "", 3},
                {{1, 2}, 97, "bottom", 4},
                {{2, 0}, 97, "top", 5},
                {{2, 1}, 97, "bottom", 6},
                {{4, 0}, 68, "", 7},
                {{4, 1}, 68, "", 8}});
    // The same renderers again, with other places.
    show({3, 1});
    // Place 1 had both caps and now has one, while the first row of band 1 goes from one cap and
    // badge 2 to both and badge 4. A cap or badge left from the earlier data would show up here.
    expectRows({{{0, 0}, 97, "top", 0}, {{0, 1}, 68, "", 2}, {{0, 2}, 97, "bottom", 3}, {{1, 0}, 126, "topbottom", 4}});
    // The test put the list on the stage itself, so it also takes it down.
    game.loop().turn([&] { list->removeFromParent(true); });
}

TEST_F(Leaderboards, ARowShowsThatPlayersTeamsWhichSwitchWithoutBeingSaved)
{
    game.start("mid");
    open();
    game.tap("This month");
    game.runFor(500);
    const int ownTeam = game.profile().activeTeamIndex();
    // Taken before the popup opens; an equal number at the end shows that changing teams there
    // recorded nothing for the own player.
    const auto auditsBefore = audits(game).size();

    const auto rows = game.find<LeaderBoardList>()->renderers<LeaderBoardBaseItemRenderer>();
    ASSERT_GE(rows.size(), 2u);
    game.tap(*rows[1]);
    const auto popup = game.waitFor<LeaderBoardPlayerDetailsPopUp>();
    game.waitUntil("the player's teams", [&] { return popup->player() != nullptr; });
    game.runFor(500);
    const auto looked = popup->player();
    // Ends on team1, so the index expected below is 0; the two before it make sure there was a
    // switch back.
    for (const std::string team : {"team2", "team3", "team1"}) {
        game.tap(team);
        game.runFor(300);
    }
    EXPECT_EQ(looked->profile().activeTeamIndex(), 0);
    EXPECT_EQ(game.profile().activeTeamIndex(), ownTeam);
    EXPECT_EQ(audits(game).size(), auditsBefore);
    // One request brought the player with the teams, and the three switches were made without
    // another.
    EXPECT_EQ(requestsOf(game, proto::ReqRepType::GetPlayerByAccountId).size(), 1u);
    game.tap("closeButton");
    game.waitUntilGone<LeaderBoardPlayerDetailsPopUp>();
}

// The skip ends a week and a month, so one fetch brings two wins. Each claim waits for its popup
// to close before the next can be answered, and a third popup must not follow. The comparison with
// the server covers the sum of both.
TEST_F(Leaderboards, WinsShowOneAtATimeAndCreditWhatTheServerCredited)
{
    game.start("mid");
    game.server().addHonour(100'000);
    // Past the end of March, and of the week with it.
    game.skipTime(19 * DAY);
    open();

    claim();
    claim();
    game.runFor(1000);
    EXPECT_FALSE(game.find<LeaderBoardWinResultPopup>());
    game.expectInSyncWithServer();
}

TEST_F(Leaderboards, AGiftClaimedBeforeTheFetchedWinsQuotesTheBalancesThatTheyMade)
{
    game.start("mid");
    game.server().addHonour(100'000);
    // Past the end of March, whose rank pays coins and gems, and of the week with it.
    game.skipTime(19 * DAY);
    // The fetch brings the gift too, whose banner claims it while the win waits for its button.
    game.server().notify({.notificationType = proto::NotificationTypeTO::GemsReward,
                          .message = "A gift from the keepers of the tower",
                          .title = "Gift",
                          .autoClaim = true,
                          .resourceRewardNotification = proto::ResourceRewardNotificationTO{.amount = 25}});
    // Read before the fetch, so it is the balance without the two wins.
    const int coins = game.profile().coins();
    open();
    game.waitUntil(
        "the gift's claim", [] { return NotificationManager::instance().notificationCount() == 0; }, 10'000);
    // If the popup were gone, the gift would have been claimed after the wins and the order under
    // test would not have occurred.
    ASSERT_TRUE(game.find<LeaderBoardWinResultPopup>()) << "claimed before the wins";
    EXPECT_EQ(game.profile().coins(), coins) << "a win shows once it is claimed";

    claim();
    claim();
    EXPECT_GT(game.profile().coins(), coins);
    game.expectInSyncWithServer();
    // The gift's claim went out while the server had already paid the wins and the client had not
    // yet shown them as credited. A claim quoting the balance on display would be listed among the
    // server's problems.
    EXPECT_THAT(game.server().problems(), testing::IsEmpty()) << "the gift's claim quoted the balances as they stood";
}

TEST_F(Leaderboards, WinsThatCameWithASyncShowUnclaimedAtTheNextMenuEntry)
{
    game.start("mid");
    game.server().addHonour(100'000);
    game.skipTime(8 * DAY);
    game.restart();

    // Read after the restart: the sync that brought the win also brought balances that contain it,
    // so the claim must leave the coins as they are.
    const int coins = game.profile().coins();
    claim();
    EXPECT_TRUE(game.player().leaderBoardWins().empty());
    EXPECT_EQ(game.profile().coins(), coins);
    game.runFor(1000);
    EXPECT_FALSE(game.find<LeaderBoardWinResultPopup>());
}

TEST_F(Leaderboards, AWinPaidBeforeARefusedRequestIsToldAfterTheReload)
{
    winLastWeek();
    game.errors.expect("server error for request");
    // The fault strikes the month's list and not the request that pays the win, so the server has
    // paid by the time the client is sent into its reload.
    game.addFault(
        {.operation = proto::ReqRepType::LeaderboardListMonth, .serverStatus = proto::ServerStatus::SERVER_ERROR});
    game.tap("button_leaderboard");
    game.tap(*game.waitFor<RpcErrorPopup>()->getChildByName("confirmButton"));
    // The menu's scene was up when the error came. Waiting for the preloader first makes sure the
    // next wait is met by the menu after the reload and not by the one before it.
    game.waitForScene("PRELOADER");
    game.waitForScene("GAME_MENU");
    expectToldOnceUnclaimed();
}

TEST_F(Leaderboards, AFetchThatCannotBeSentLetsGoAndTheReloadFetchesAnew)
{
    game.start("mid");
    // The request breaks off on the way out, so no reply will come to end the command that waits
    // for it.
    failNextSend(game, proto::ReqRepType::LeaderboardList);
    game.tap("button_leaderboard");
    game.tap(*game.waitFor<RpcErrorPopup>()->getChildByName("confirmButton"));
    game.waitForScene("PRELOADER");
    game.waitForScene("GAME_MENU");
    // A command still alive here would have been left hanging by the failed send and carried over
    // the reload.
    EXPECT_FALSE(liveObjectsByClass().contains("LeaderBoardCommand"));
    open();
    EXPECT_EQ(fetches(), 1u);
    EXPECT_TRUE(game.shows("MARCH ends in"));
}

// The win came with a fetch and its popup was up, but nobody tapped it. Restarting at that point
// must bring it back as a win already paid.
TEST_F(Leaderboards, AWinWhosePopupWasNotAnsweredIsToldAfterARestart)
{
    winLastWeek();
    open();
    game.waitFor<LeaderBoardWinResultPopup>();
    game.runFor(1000);
    game.restart();
    expectToldOnceUnclaimed();
}

TEST_F(Leaderboards, AWinThatASyncBroughtIsToldAfterAGameClosedBeforeTheMenu)
{
    winLastWeek();
    game.quit();
    game.launch();
    // The sync has settled the week and sent its win, once; the game goes before it reaches the menu.
    game.waitUntil("the synced win", [] {
        // There is no player until the sync has been taken in, hence the null check before the
        // wins are read.
        const GamePlayer* player = AccountManager::instance().player();
        return player && !player->leaderBoardWins().empty();
    });
    game.quit();
    game.launch();
    game.waitForScene("GAME_MENU");
    expectToldOnceUnclaimed();
}

// Two arrivals in the menu compete for one win: the one cut off by the change of language and the
// one after the reload. The log is counted to tell whether the later one shows it exactly once,
// and the claim is counted to tell whether it was made once.
TEST_F(Leaderboards, AWinIsToldOnceWhenTheLanguageChangesAsTheMenuComesUp)
{
    winLastWeek();
    game.quit();
    game.launch();
    game.waitForScene("GAME_MENU");
    // The menu's arrival, which tells the synced win, has begun; the reload in the new language makes a new one.
    constexpr char SHOWN[] = "Adding popup LeaderBoardWinResultPopup";
    // The first arrival may or may not have put its popup up by now, so the count is taken here
    // and only what follows is measured.
    const int shownBefore = game.errors.linesWith(SHOWN);
    game.dispatch(LanguageChangeEvent(LanguageChangeEvent::LANGUAGE_CHANGED, "ja"));
    game.waitForScene("PRELOADER");
    game.waitForScene("GAME_MENU");
    game.waitFor<LeaderBoardWinResultPopup>();
    game.runFor(3000);
    EXPECT_EQ(game.errors.linesWith(SHOWN), shownBefore + 1);
    claim();
    expectNoWinShown();
    EXPECT_EQ(game.errors.linesWith("Logging event 'leaderboard_week_win_claim'"), 1);
    game.expectInSyncWithServer();
}

// A reply brings at most 256 wins. A start whose sync brings twice as many is refused with the server-error popup,
// and one of 256 is kept and told, one win at a time.
TEST_F(Leaderboards, AStartsSyncOfTooManyWinsIsRefusedAndOneOfTheMostThatAReplyMayBringIsTold)
{
    // The account and the art are installed without starting the game, because the first launch is
    // itself the one to be refused.
    game.installAccount("mid");
    game.installArt();
    const auto topOfPastWeeks = [&](int weeks) {
        game.server().editAccount([&](proto::StoredAccount& account) {
            auto week = devserver::Period::weekAt(game.server().now());
            // Cleared first, so the second call leaves 256 weeks in the account and not 256 more
            // on top of the 512.
            account.progress->honour.clear();
            for (int win = 0; win < weeks; ++win) {
                // Steps back before adding, so the running week is left out and the weeks added
                // have all ended.
                week = week.previous();
                account.progress->honour.push_back({.monthly = false, .start = week.start, .points = 1'000'000});
            }
            account.lastRequest.clear();
        });
    };
    topOfPastWeeks(512);
    game.errors.allow("leaderboardWins holds more than 256 entries");

    game.launch();
    EXPECT_EQ(game.waitFor<ErrorPopup>()->title(), "Server error");
    // The refused reply leaves no player behind, not even one with some of the wins.
    EXPECT_EQ(AccountManager::instance().player(), nullptr);

    topOfPastWeeks(256);
    game.tap("Retry");
    game.waitForScene("GAME_MENU");
    EXPECT_EQ(game.player().leaderBoardWins().size(), 256U);
    const auto first = pressClaimWhenItOpens();
    game.waitUntil("the next win", [&] {
        const auto shown = game.find<LeaderBoardWinResultPopup>();
        // Between two popups there may be none, and the one just claimed may still be closing;
        // neither counts as the next.
        return shown && shown != first;
    });
    // One win of 256 has been claimed, so the key still holds the others.
    EXPECT_TRUE(stored(ownKey()));
}

TEST_F(Leaderboards, AWinIsForgottenAsItIsClaimed)
{
    winLastWeek();
    open();
    const auto popup = pressClaimWhenItOpens();
    // Closed while the popup still closes.
    EXPECT_FALSE(popup->isDisposed());
    // The record must go with the tap. If it went with the closing of the popup, the restart right
    // after this would tell the win again.
    EXPECT_FALSE(stored(ownKey()));
    game.restart();
    expectNoWinShown();
    game.expectInSyncWithServer();
}

TEST_F(Leaderboards, ForgettingAKeptWinTakesItsOwnRecordAloneAndReadsNoneAfterIt)
{
    game.start("mid");
    std::vector<proto::LeaderboardWinDataTO> wins;
    for (int week = 1; week <= 3; ++week)
        wins.push_back({.playerPosition = week, .playerHonourPoints = 900, .year = 2024, .week = week});
    game.loop().turn([&] { UntoldLeaderBoardWins::keep(wins); });
    const std::string kept = stored(ownKey()).value();
    // The records lie in one string with a space between them, oldest first, so the first space
    // ends week 1 and the last one begins week 3.
    const auto first = kept.find(' ');
    const auto last = kept.rfind(' ');
    // Whatever follows the oldest is left as it lies, even a record that would not read.
    store(ownKey(), kept + " 08");
    const auto forget = [&](int week) { game.loop().turn([&] { UntoldLeaderBoardWins::forget(wins[week - 1]); }); };

    forget(1);
    // Forgetting the oldest cuts it off the front without reading on: the added piece would not
    // read, yet it stays and nothing is reported as dropped.
    EXPECT_EQ(stored(ownKey()), kept.substr(first + 1) + " 08");
    EXPECT_EQ(game.errors.linesWith("Dropping the kept leaderboard wins"), 0);
    store(ownKey(), kept);
    // Here the text is whole again, since forgetting the newest has to get past the records before
    // it.
    forget(3);
    EXPECT_EQ(stored(ownKey()), kept.substr(0, last));
    forget(1);
    // A second call for a win that is gone must change nothing.
    forget(1);
    // In a string like "aa bb cc" the spaces are at 2 and 5, so this takes two characters from 3
    // and leaves "bb".
    EXPECT_EQ(stored(ownKey()), kept.substr(first + 1, last - first - 1));
    forget(2);
    // With the last record the key itself goes, and does not stay behind with an empty text.
    EXPECT_FALSE(stored(ownKey()));
}

TEST_F(Leaderboards, KeptWinsTakeNoMoreThanTheirShareOfThePreferencesTheOldestLetGo)
{
    game.start("mid");
    // A record is stored as text with two characters for each encoded byte.
    const std::size_t record = 2 * proto::encode(weeksOfOneLength(1000, 1).front()).size();
    // Its key, records and the spaces between them, at the bound.
    const std::size_t most = (UntoldLeaderBoardWins::MAX_KEPT_BYTES - ownKey().size() + 1) / (record + 1);
    // The same sum backwards: a text of 899 characters holds 900 / 100 = 9 records, and a missing
    // key gives 1 / 100 = 0.
    const auto keptCount = [&] { return (stored(ownKey()).value_or("").size() + 1) / (record + 1); };

    keep(weeksOfOneLength(1000, most));
    EXPECT_EQ(keptCount(), most);
    // Exactly full is still within the share, so nothing may be let go yet.
    EXPECT_EQ(game.errors.linesWith("kept leaderboard wins go"), 0);
    const std::string oldest = stored(ownKey())->substr(0, record);
    const std::string second = stored(ownKey())->substr(record + 1, record);

    keep(weeksOfOneLength(1000 + static_cast<int>(most), 1));
    EXPECT_EQ(keptCount(), most);
    // What was second now stands first, which proves that the records moved up by one and that it
    // was the oldest that made room.
    EXPECT_EQ(stored(ownKey())->substr(0, record), second) << "the oldest went";
    // Syncs of wins never told, each as many as fill the share: the other preferences are still stored.
    for (int sync = 1; sync <= 5; ++sync)
        keep(weeksOfOneLength(1000 + sync * static_cast<int>(most) + 1, most));
    EXPECT_EQ(keptCount(), most);
    // One line for the single win and one for each of the five syncs, however many records a sync
    // pushes out.
    EXPECT_EQ(game.errors.linesWith("kept leaderboard wins go"), 6);
    store("another", "kept");
    EXPECT_EQ(stored("another"), "kept");
    EXPECT_NE(stored(ownKey())->substr(0, record), oldest);
}

TEST_F(Leaderboards, TheKeptWinsOfAllAccountsTogetherTakeNoMoreThanTheShareTheirsWhoKeepMostGoingFirst)
{
    game.start("mid");
    const std::size_t record = 2 * proto::encode(weeksOfOneLength(1000, 1).front()).size();
    const std::size_t most = (UntoldLeaderBoardWins::MAX_KEPT_BYTES - ownKey().size() + 1) / (record + 1);
    const auto keptCount = [&](const std::string& key) { return (stored(key).value_or("").size() + 1) / (record + 1); };
    // Adds up keys and texts of all accounts found by the prefix, because the keys count towards
    // the share as well.
    const auto keptOfAll = [&] {
        std::size_t bytes = 0;
        game.loop().turn([&] {
            for (const auto& [key, text] :
                 LocalStorage::retrieveMessagesStartingWith(UntoldLeaderBoardWins::PREF_PREFIX))
                bytes += key.size() + text.size();
        });
        return bytes;
    };
    // Kept once under the own key to get a text that fills the share, then cleared, so the same
    // text can be planted under the other accounts.
    keep(weeksOfOneLength(1000, most));
    const std::string full = stored(ownKey()).value();
    store(ownKey(), std::nullopt);
    // Three accounts that played here before, each with a full share that it was never told.
    const std::vector<std::string> others = {UntoldLeaderBoardWins::keyOf("1"), UntoldLeaderBoardWins::keyOf("2"),
                                             UntoldLeaderBoardWins::keyOf("3")};
    for (const auto& other : others)
        store(other, full);

    keep(weeksOfOneLength(2000, most));
    // The three planted texts and the new wins come to far more than one share. What is taken away
    // has to come from the others, not from the account that is playing.
    EXPECT_EQ(keptCount(ownKey()), most) << "the signed-in account's wins are stored whole";
    EXPECT_LE(keptOfAll(), UntoldLeaderBoardWins::MAX_KEPT_BYTES);
    EXPECT_EQ(game.errors.linesWith("Unable to store preference"), 0);
    // Half of what the preferences may hold in total must still fit beside the kept wins.
    const std::string large(LocalStorage::MAX_PREFERENCES_BYTES / 2, 'x');
    store("another", large);
    EXPECT_EQ(stored("another"), large);
    store("another", std::nullopt);

    // Room for a dozen records beside the signed-in account's: the account that kept few keeps them, the one that
    // kept most lets its oldest go, and one with none left takes its key with it.
    store(ownKey(), std::nullopt);
    store(others[0], full);
    // Two records and the space between them.
    store(others[1], full.substr(0, 2 * record + 1));
    store(others[2], full);
    keep(weeksOfOneLength(3000, most - 12));
    EXPECT_EQ(keptCount(ownKey()), most - 12);
    EXPECT_EQ(stored(others[1]), full.substr(0, 2 * record + 1));
    // Records are taken from the front, so what is left of an account's text must be an ending of
    // the full one. An account that lost its key passes too, as value_or puts the full text in its
    // place.
    EXPECT_TRUE(full.ends_with(stored(others[0]).value_or(full)) && full.ends_with(stored(others[2]).value_or(full)))
        << "the newest stay";
    EXPECT_LE(keptOfAll(), UntoldLeaderBoardWins::MAX_KEPT_BYTES);
    // Puts back one record with its space, and a key in case one went with it: that would exceed
    // the share, so the last record let go was needed.
    EXPECT_GT(keptOfAll() + record + 1 + others[0].size(), UntoldLeaderBoardWins::MAX_KEPT_BYTES)
        << "no more went than the room needed";
    keep(weeksOfOneLength(4000, most));
    for (const auto& other : others)
        EXPECT_FALSE(stored(other)) << other;
    // A full text of the own account leaves room for no one else, and the others have lost their
    // keys as well.
    EXPECT_EQ(keptCount(ownKey()), most);
}

TEST_F(Leaderboards, KeptWinsOfAnotherAccountOrThatDoNotReadAreNotShown)
{
    game.start("mid");
    const proto::LeaderboardWinDataTO win{.playerPosition = 1, .playerHonourPoints = 900, .year = 2024, .week = 9};
    game.loop().turn([&] { UntoldLeaderBoardWins::keep(std::span(&win, 1)); });
    const auto record = stored(ownKey());
    ASSERT_TRUE(record);
    const std::string another = UntoldLeaderBoardWins::keyOf("another account");
    // The same readable record under another account's key, so that its account is the only reason
    // for not showing it.
    store(another, record);
    store(ownKey(), std::nullopt);
    game.restart();
    expectNoWinShown();
    EXPECT_EQ(stored(another), record) << "it waits for its own account";

    // The second has one character too many to make pairs, and the last puts a piece that does not
    // read behind a good record. In that case the good one is not shown either: the key is dropped
    // as a whole.
    for (const std::string& damaged : std::vector<std::string>{"zz", *record + "0", "ffff", *record + " 08"}) {
        SCOPED_TRACE(damaged);
        // Emptied in each round, so the count of one below belongs to this text alone.
        game.errors.clearLog();
        store(ownKey(), damaged);
        game.restart();
        expectNoWinShown();
        EXPECT_EQ(game.errors.linesWith("Dropping the kept leaderboard wins"), 1);
        EXPECT_FALSE(stored(ownKey()));
    }
}

TEST_F(Leaderboards, TheScreenFetchesAgainWhenTheWeekEnds)
{
    game.start("mid");
    open();
    game.tap("This week");
    const double untilMonday = game.find<LeaderBoardMenu>()->endOfWeek() - GameClock::instance().serverTime();
    // Stops three seconds short of the week's end. After one second there must still be a single
    // fetch, and four more carry the clock about two seconds past the end, where the second is
    // due.
    game.skipTime(untilMonday - 3000);
    game.runFor(1000);
    EXPECT_EQ(fetches(), 1u);
    game.runFor(4000);
    EXPECT_EQ(fetches(), 2u);
    game.runFor(1500);
    // Just after the change the new week has a little under seven days left, which shows as six
    // days and some hours.
    EXPECT_TRUE(game.shows("This week ends in 6d "));
}

// Gives the result popup a list of prizes that cannot all be credited and claims it. Whatever
// becomes of the prizes, the popup has to close and the menu has to be refreshed exactly once.
TEST_F(Leaderboards, AClaimThatCannotBeCreditedWholeStillClosesAndRefreshes)
{
    using enum proto::LeaderboardRewardsType;
    game.start("mid");
    game.errors.expect("a card prize without its id");
    game.errors.expect("negative amount");
    const int coins = game.profile().coins();
    const int gems = game.profile().gems();
    const auto cards = game.profile().getCharacters().size();
    int refreshes = 0;
    // Declared after the counter and so destroyed before it, as the listener bound to this scope
    // writes to the counter by reference.
    Scope scope;
    game.get<EventBus>().addEventListener(GameMenuEvent::REFRESH, scope, [&] { ++refreshes; });

    const auto popup = make<LeaderBoardWinResultPopup>();
    popup->setData({.playerPosition = 2,
                    .playerHonourPoints = 40,
                    .leaderboardReward = {{.rewardType = LeaderboardReward_Coins, .amount = 100},
                                          {.rewardType = LeaderboardReward_Card, .rewardId = "bellBreaker"},
                                          {.rewardType = LeaderboardReward_Gems, .amount = -5},
                                          {.rewardType = LeaderboardReward_Coins, .amount = 50}},
                    .week = 3},
                   true);
    game.loop().turn([&] { PopUpManager::instance().addPopUp(popup); });
    claim();

    // Of the two coin prizes the 100 arrives and the 50 does not; gems and cards stay as they
    // were.
    EXPECT_EQ(game.profile().coins(), coins + 100);
    EXPECT_EQ(game.profile().gems(), gems);
    EXPECT_EQ(game.profile().getCharacters().size(), cards);
    EXPECT_EQ(refreshes, 1);
}

TEST_F(Leaderboards, OnlyTheFirstPlaceWearsTheCrownInAPlayersTitle)
{
    game.start("mid");
    for (const int position : {1, 2, 3}) {
        const auto title = make<LeaderBoardDetailsPopUpTitle>();
        title->setData(LeaderBoardPlayer({"Ada of Reedhaven", 10, 3, "a"}, position, 0));
        game.loop().turn([&] { game.stage().addChild(title); });
        game.runFor(100);
        // Crown and badge exclude each other, so both are checked for each place: place 1 has the
        // crown alone, 2 and 3 the badge alone.
        EXPECT_EQ(title->getChildByName("firstPlace")->visible(), position == 1) << position;
        EXPECT_EQ(title->getChildByName("positionBadge")->visible(), position != 1) << position;
        // The title puts each word of the name on a line of its own.
        EXPECT_THAT(game.texts(title.get()), testing::Contains("Ada\nof\nReedhaven")) << position;
        game.loop().turn([&] { title->removeFromParent(true); });
    }
}

// Goes through the game's languages with a player who has no honour and compares the captions and
// rank of the first tab with the content. It then opens the month's list and counts its places, to
// show that the player's rank is not one of them.
TEST_F(Leaderboards, MyRankNamesTheHonourRankWhereTheListCountsPlaces)
{
    // No honour yet this month: every player of the board has more, and the player is in none of its places.
    struct Language {
        std::string code;
        std::string tab;
        std::string caption;
    };
    for (const Language& language :
         {Language{"en", "My rank", "Your honour rank this month"}, Language{"ja", "自分のランク", "今月の名誉ランク"},
          Language{"ko", "내 등급", "이번 달 내 명예 등급"}, Language{"th", "ระดับของฉัน", "ระดับเกียรติของคุณเดือนนี้"},
          Language{"zh-cn", "我的段位", "你本月的荣誉段位"}}) {
        SCOPED_TRACE(language.code);
        game.settings.device.language = language.code;
        // The language is set in the account as well as on the device, so both agree from the
        // first screen on.
        startEdited(game, "mid", [&](proto::PlayerStateTO& state) { state.profile->lang = language.code; });
        open();
        // Looked up in each round, since the game is quit at the end of it and the next start
        // loads its content anew.
        const LeaderBoardRankData& ranks = GameContent::instance().leaderBoardRankData();
        const int month = LeaderBoardInfoScreen::currentMonth();
        const auto* next = ranks.getNextRank(0, month);
        ASSERT_TRUE(next);

        EXPECT_TRUE(game.shows(language.tab));
        EXPECT_EQ(game.named<Label>("rankTextLabel").text(), language.caption);
        EXPECT_EQ(game.named<Label>("rankLabel").text(), ranks.getRankForHonour(0, month).rankName.str());
        EXPECT_EQ(game.named<Label>("playerHonourLabel").text(), "0");
        const auto panel = game.find<LeaderBoardInfoLowRank>();
        ASSERT_TRUE(panel);
        EXPECT_EQ(game.find<HonourPoints>(panel.get())->honourPoints(), next->honourNeeded);
        EXPECT_EQ(game.named<Label>("nextRankLabel").text(),
                  StringUtils::format(Localization::getText("leaderBoardHonourNeeded"), next->rankName));

        // Tabs are picked by index because their captions change with the language; index 1 is the
        // month's list.
        game.tap(*game.find<TabBar>()->getTabAt(1));
        game.runFor(1000);
        int place = 0;
        for (const auto& band : game.find<LeaderBoardList>()->groups()) {
            for (const LeaderBoardPlayer& row : band.items) {
                // The count is not reset between bands, so a place that is missing, doubled or
                // started over fails here.
                EXPECT_EQ(row.position(), ++place);
                EXPECT_NE(row.name(), game.profile().name());
            }
        }
        // Keeps the loop above from passing on an empty or very short board.
        EXPECT_GT(place, 100);
        // Ends the session so that the next round starts with its own language.
        game.quit();
    }
}

TEST_F(Leaderboards, ReadInOtherScripts)
{
    for (const std::string language : {"ja", "th"}) {
        game.settings.device.language = language;
        startEdited(game, "mid", [&](proto::PlayerStateTO& state) { state.profile->lang = language; });
        game.tap("button_leaderboard");
        game.waitFor<LeaderBoardMenu>();
        game.waitFor("leaderBoardTabs");
        game.runFor(1000);
        readScreen(game, "leaderboards-info-" + language,
                   {"leaderBoardMenuTitle", "playerInfo", "leaderBoardMonthlyTab"});
        game.tap(*game.find<TabBar>()->getTabAt(1));
        game.runFor(1000);
        readScreen(game, "leaderboards-month-" + language, {"leaderBoardMenuTitle", "leaderBoardMonthlyTab"});
        // Scrolled on, the list gives its renderers new players: each row still speaks the language.
        game.find<LeaderBoardList>()->setVerticalScrollPosition(1800);
        game.runFor(1000);
        const auto levels = game.findAll<LeaderBoardPlayerLevel>();
        // Without this the loop would pass if the scrolled list had no rows at all.
        ASSERT_FALSE(levels.empty());
        for (const auto& level : levels)
            EXPECT_THAT(game.texts(level.get()), testing::Contains(testing::StartsWith("Lv"))) << language;
        game.quit();
    }
}

using LeaderboardScreens = JourneyOnEachScreen;

// Replaces the board's rows with names of very different lengths and compares where each name ends
// with where the level's column begins, in two languages and on each screen.
TEST_P(LeaderboardScreens, ALongNameShrinksShortOfTheLevelsColumn)
{
    for (const std::string language : {"en", "ja"}) {
        SCOPED_TRACE(language);
        game.settings.device.language = language;
        startEdited(game, "mid", [&](proto::PlayerStateTO& state) { state.profile->lang = language; });
        game.tap("button_leaderboard");
        game.waitFor("leaderBoardTabs");
        game.runFor(1000);
        screenshot("leaderboards-my-rank-" + language);
        EXPECT_THAT(game.cutTexts(), testing::IsEmpty());
        game.tap(*game.find<TabBar>()->getTabAt(1));
        game.runFor(1000);
        const auto list = game.find<LeaderBoardList>();
        const std::vector<std::string> names = {"Caddock of the Old Tower", "Ada", "Quenby Quillfeather of Reedhaven",
                                                "Wren Marrowmere"};
        std::vector<LeaderBoardPlayer> rows;
        for (const std::string& name : names)
            rows.emplace_back(proto::LeaderboardPlayerTO{.name = name, .honourPoints = 900, .level = 40},
                              static_cast<int>(rows.size()) + 1, 1);
        game.loop().turn([&] {
            // Band 0 stays empty, which puts the named rows in band 1 and matches the band given
            // to each player above.
            list->setData({LeaderBoardSlotData(proto::LeaderboardSlotsTO{}, 0, {}),
                           LeaderBoardSlotData(proto::LeaderboardSlotsTO{}, 1, rows)},
                          2);
        });
        game.runFor(500);
        screenshot("leaderboards-long-names-" + language);

        const auto renderers = list->renderers<LeaderBoardBaseItemRenderer>();
        ASSERT_EQ(renderers.size(), names.size());
        for (const auto& row : renderers) {
            const auto labels = game.findAll<Label>(row.get());
            // A row has several labels, so the one with the player's name is found by its text; a
            // name cut short in the text would not match.
            const auto named = std::ranges::find(labels, row->data().name(), &Label::text);
            ASSERT_NE(named, labels.end()) << row->data().name();
            const auto& label = *named;
            const Rect name = label->boundsIn(nullptr);
            const Rect level = game.find<LeaderBoardPlayerLevel>(row.get())->boundsIn(nullptr);
            // Strictly less: a name may come up to the column but not touch it.
            EXPECT_LT(name.x + name.width, level.x) << row->data().name();
            // "Wren Marrowmere" has 15 characters and is the longest that has to keep its size;
            // "Ada" is the other. The two longer names may be scaled.
            if (row->data().name().size() <= 15) {
                EXPECT_EQ(label->scaleX(), 1) << "a name that fits keeps its size: " << row->data().name();
            }
            // A label that shrinks must stay centred on its row, to within two pixels of the level
            // beside it.
            EXPECT_NEAR(name.y + name.height / 2, level.y + level.height / 2, 2) << row->data().name();
        }
        EXPECT_THAT(game.cutTexts(list.get()), testing::IsEmpty());
        game.quit();
    }
}

TEST_P(LeaderboardScreens, AreComplete)
{
    // The walk does the tapping and waiting; this callback turns each stop's name into a
    // screenshot, such as leaderboards-win-month.
    visitEveryBoard(game, [&](const std::string& name) { screenshot("leaderboards-" + name); });
}

INSTANTIATE_TEST_SUITE_P(Screens, LeaderboardScreens, EACH_SCREEN);

} // namespace

} // namespace tarrowind
