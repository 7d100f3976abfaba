/*
 * Takes the timed events through their whole life by moving the clock: they start, can be entered,
 * run out and close, also while an entry is still waiting to be sent. The tests reach an event
 * from the map or the board, skip hours past a known start or end, and check the screens, the
 * entries left and the requests that went to the server. All times count from Wednesday noon,
 * where the game starts, and skips add up within a test. Those that let an entry wait first hold
 * the queue, then tap, then skip, and that order makes the entry late.
 */
#include "engine/ui/controls/Label.h"
#include "engine/ui/controls/ProgressBar.h"
#include "engine/ui/scrolling/List.h"
#include "game/clocks/GameClock.h"
#include "game/events/MenuEvents.h"
#include "game/features/timed/TimedLocationDetails.h"
#include "game/features/timed/TimedLocationMenuScreen.h"
#include "game/features/timed/eventboard/EventBoardMenuScreen.h"
#include "game/features/timed/eventboard/EventsItemRenderers.h"
#include "game/model/player/GamePlayer.h"
#include "game/model/timed/TimedLocationModel.h"
#include "game/ui/controls/currency/SpendCurrencyButton.h"
#include "game/ui/popups/ErrorPopup.h"
#include "game/ui/popups/currency/RefillStaminaPopup.h"
#include "game/ui/rewards/BattleRewardListData.h"
#include "platform/Lifecycle.h"
#include "platform/Platform.h"
#include "support/driver/BattleRoadSteps.h"
#include "support/driver/Journey.h"
#include "support/driver/MapSteps.h"
#include "support/driver/SessionSteps.h"

namespace tarrowind {

namespace {

/// It is Wednesday noon. The mine runs until 22:00, and the hunt from Friday to Saturday 23:00.
struct TimedEvents : Journey {
    // In milliseconds, the unit that skipTime takes.
    static constexpr double HOUR = 3'600'000;

    // Works from the map, with the event's location on it. The wait for the screen comes first,
    // and the short run after it lets the screen settle before it is read or tapped.
    void open(const std::string& id)
    {
        tapMapLocation(game, id);
        game.waitFor<TimedLocationMenuScreen>();
        game.runFor(500);
    }

    // The button must be on the tab that is showing. Which one there is depends on how that tab is
    // paid for: stamina, coins or gems.
    bool canEnter(const std::string& button = "enterWithStamina") { return game.named<Control>(button).isEnabled(); }

    std::string entriesShown() { return game.named<Label>("numChancesLeft").text(); }

    // The ids of one kind of row from top to bottom. The rows are sorted by their position because
    // the order in which they are found need not be the order on the screen.
    template <class Row>
    std::vector<std::string> rows()
    {
        auto found = game.findAll<Row>();
        std::ranges::sort(found, {}, &Row::y);
        std::vector<std::string> ids;
        for (const auto& row : found)
            ids.push_back(row->data()->id());
        return ids;
    }
};

TEST_F(TimedEvents, AnEventGainsItsButtonWhenItStartsAndItsScreenClosesWhenItEnds)
{
    game.start("mid");
    showOnMap(game, "moonHunt");
    EXPECT_FALSE(game.find("moonHunt"));

    // Noon on Wednesday plus 36 hours is midnight at the start of Friday, when the hunt begins.
    game.skipTime(36 * HOUR);
    game.waitFor("moonHunt");
    game.waitFor("1 day");
    open("moonHunt");

    // Friday 0:00 plus 46 hours is Saturday 22:00, an hour before the end. The frames that run
    // besides take it just below the hour, so the clock reads 00:59 and some seconds.
    game.skipTime(46 * HOUR);
    game.runFor(1500);
    EXPECT_TRUE(game.shows("00:59:"));
    // Passes 23:00 with the screen open, which must close by itself and leave the map without the
    // hunt's button.
    game.skipTime(HOUR);
    game.waitUntilGone<TimedLocationMenuScreen>();
    EXPECT_TRUE(game.waitFor("button_team"));
    EXPECT_FALSE(game.find("moonHunt"));
}

TEST_F(TimedEvents, TheTabsShowLocksAndCostsAndAnEntryIsPaidAndCounted)
{
    game.start("mid");
    open("foundersFair");
    EXPECT_EQ(entriesShown(), "20");
    // The fair runs all week and opens anew each Sunday: from Wednesday noon that is three days away.
    EXPECT_TRUE(game.shows("3 days"));
    // The tab that opens first isn't paid in coins. The medium one is.
    EXPECT_FALSE(game.find("enterWithCoins"));

    game.tap("fairHard");
    game.waitFor("Sunspire");
    EXPECT_TRUE(game.shows("Level 8"));
    // A locked tab tells what it needs in place of the entries left, and its button is there but
    // disabled.
    EXPECT_FALSE(game.find("numChancesLeft"));
    EXPECT_FALSE(canEnter("enterWithGems"));

    game.tap("fairMedium");
    // Read before the tap, since entering takes the 300 coins.
    const int coins = game.profile().coins();
    game.tap(*game.waitFor("enterWithCoins"));
    waitForFight(game);
    EXPECT_EQ(game.profile().coins(), coins - 300);
    // Entries are counted for each difficulty: this one had 20.
    EXPECT_EQ(game.get<TimedLocationModel>().getRunningTimedLocation("foundersFair")->getEntriesLeft("fairMedium"), 19);
}

TEST_F(TimedEvents, AnEntryInACurrencyThatTheGameDoesNotKnowIsReportedAndEntersNothing)
{
    game.start("mid");
    open("foundersFair");
    game.tap("fairMedium");
    // The cast throws if the control is of another class. The reference doesn't keep the button
    // alive, the open screen does.
    auto& button = dynamic_cast<SpendCurrencyButton&>(*game.waitFor("enterWithCoins"));
    const int coins = game.profile().coins();

    game.errors.expect("Timed location: Tried to enter with unknown currency 7");
    // Fires the button's signal directly with a value of its own choosing, as a tap would send the
    // button's real currency.
    button.onTriggered.dispatch(button, static_cast<proto::Currency>(7));
    game.runFor(1000);
    // The entry must stop before anything is sent, so coins and entries are untouched and the
    // screen stays open.
    EXPECT_TRUE(requestsOf(game, proto::ReqRepType::EnterLocation).empty());
    EXPECT_EQ(game.profile().coins(), coins);
    EXPECT_TRUE(game.find<TimedLocationMenuScreen>());
    EXPECT_EQ(game.get<TimedLocationModel>().getRunningTimedLocation("foundersFair")->getEntriesLeft("fairMedium"), 20);
}

TEST_F(TimedEvents, EnteringNeedsATeamEntriesAndStamina)
{
    game.start("mid");
    // Set before the screen opens, so that the tab is built with no entries left.
    game.get<TimedLocationModel>().getRunningTimedLocation("goldMine")->setEntriesLeft("mineHard", 0);
    open("goldMine");
    // The fifth team is empty. Stamina and entries are there, so the team alone disables the
    // button.
    game.tap("team5");
    EXPECT_FALSE(canEnter());
    game.tap("team1");
    EXPECT_TRUE(canEnter());

    // Spends all there is. Too little stamina doesn't disable the button: the tap leads to the
    // offer to refill, and closing that must make the details usable again.
    game.profile().spendEnergy(game.player().getCurrentEnergyAmount(), GameClock::instance().serverTime());
    game.tap(*game.find("enterWithStamina"));
    game.waitFor<RefillStaminaPopup>()->close();
    game.waitUntilGone<RefillStaminaPopup>();
    EXPECT_TRUE(game.waitFor<TimedLocationDetails>()->isEnabled());

    game.tap("mineHard");
    // Changing the team decides anew whether the button is enabled. Coming back to a full team
    // must not open a tab whose entries are used up.
    game.tap("team5");
    game.tap("team1");
    EXPECT_EQ(entriesShown(), "0");
    EXPECT_FALSE(canEnter());
}

TEST_F(TimedEvents, AnEntryThatWaitsUntilItsEventHasEndedSaysSoSpendsNothingAndGoesBackToTheMap)
{
    game.errors.allow("ended before its entry left");
    game.start("mid");
    open("goldMine");
    // Read before the entry is tried, to compare at the end.
    const int energy = game.player().getCurrentEnergyAmount();
    // A slow change goes ahead, and the mine closes at ten while the entry waits behind it.
    holdTheQueue(game);
    game.tap(*game.find("enterWithStamina"));
    // Gives the entry time to get in line before the clock jumps. It has to be asked for while the
    // mine is still open.
    game.runFrames(2);
    // Noon plus 11 hours is 23:00, an hour after the mine has closed.
    game.skipTime(11 * HOUR);
    const auto notice = game.waitFor<ErrorPopup>(20'000);
    game.waitForScene("GAME_MENU", 20'000);
    game.runFor(1500);
    game.screenshot("timed-ended-on-the-way");

    // A late entry is an ordinary outcome with its own notice, and must not end in the error that
    // makes the player reload.
    EXPECT_FALSE(game.find<RpcErrorPopup>()) << "no reload";
    EXPECT_EQ(notice->title(), "The event is over");
    EXPECT_TRUE(requestsOf(game, proto::ReqRepType::EnterLocation).empty());
    game.tap("confirmButton");
    game.waitUntilGone<ErrorPopup>();
    EXPECT_TRUE(game.waitFor("button_team"));
    // Energy grew back meanwhile, and none was spent.
    EXPECT_GE(game.player().getCurrentEnergyAmount(), energy);
    // The command has to finish when its entry is refused, and not stay alive waiting for an
    // answer.
    EXPECT_FALSE(liveObjectsByClass().contains("BattleEnterCommand"));
    game.expectInSyncWithServer();
}

TEST_F(TimedEvents, AnEntryThatWaitsWhileTheGameIsAwayPastItsEventsEndIsNotSentOnTheReload)
{
    game.start("mid");
    open("goldMine");
    // The count from before the tap. It must be the same after the reload, or the old entry was
    // sent after all.
    const auto entries = requestsOf(game, proto::ReqRepType::EnterLocation).size();
    // The entry waits behind a slow change as the game goes away until long after the mine has closed, and comes
    // back to the reload, which stops the entry's task.
    holdTheQueue(game);
    game.tap(*game.find("enterWithStamina"));
    game.runFrames(2);
    // The clock moves while the game is inactive, so it learns of the mine's end only on its
    // return.
    game.platform().lifecycle().setActive(false);
    game.skipTime(11 * HOUR);
    game.platform().lifecycle().setActive(true);
    // Unlike a wait with the game in front, this one does end in the error with its reload.
    game.waitFor<RpcErrorPopup>();
    game.runFor(1000);
    game.tap("Reload");
    game.waitForScene("GAME_MENU", 20'000);
    game.runFor(1000);

    EXPECT_EQ(requestsOf(game, proto::ReqRepType::EnterLocation).size(), entries);
    EXPECT_FALSE(game.find<RpcErrorPopup>());
    game.expectInSyncWithServer();
}

TEST_F(TimedEvents, ARepeatThatWaitsUntilItsEventHasEndedGoesBackToTheMapAndSaysSo)
{
    game.errors.allow("ended before its entry left");
    game.start("mid");
    open("goldMine");
    game.tap(*game.find("enterWithStamina"));
    fightUntilScene(game);
    // The results may have a further page. Either way the test goes on once the last one offers to
    // close, where the repeat is.
    if (game.shows("Next"))
        game.tap("confirm");
    game.waitFor("Close");
    game.runFor(1000);
    holdTheQueue(game);
    game.tap("repeat");
    game.runFrames(2);
    // The fight took some time already, which only adds to the 11 hours: the mine is closed by now
    // in any case.
    game.skipTime(11 * HOUR);
    const auto notice = game.waitFor<ErrorPopup>(20'000);
    game.waitForScene("GAME_MENU", 20'000);

    EXPECT_FALSE(game.find<RpcErrorPopup>()) << "no reload";
    EXPECT_EQ(notice->title(), "The event is over");
    // The one request is that of the first fight. The repeat sent none.
    EXPECT_EQ(requestsOf(game, proto::ReqRepType::EnterLocation).size(), 1u);
    game.tap("confirmButton");
    game.waitUntilGone<ErrorPopup>();
    EXPECT_TRUE(game.waitFor("button_team"));
    EXPECT_FALSE(liveObjectsByClass().contains("RepeatBattleCommand"));
    game.expectInSyncWithServer();
}

TEST_F(TimedEvents, TheScreenComesBackAfterAVisitToTheTeam)
{
    game.start("mid");
    open("goldMine");
    game.tap("teamSlot2");
    game.waitUntilGone<TimedLocationMenuScreen>();
    game.tap("back");
    // The title is looked for inside the screen, which shows that it came back with the same
    // event.
    EXPECT_TRUE(game.shows("The Gold Mine", game.waitFor<TimedLocationMenuScreen>().get()));
}

TEST_F(TimedEvents, TheBoardReordersItselfAndATapLeadsToTheEvent)
{
    using testing::ElementsAre;
    game.start("mid");
    game.tap("button_eventsBoard");
    game.waitFor("moonHuntRow");
    EXPECT_THAT(rows<RunningEventsItemRenderer>(), ElementsAre("goldMine", "foundersFair", "sunkenVault"));
    EXPECT_THAT(rows<UpcomingEventsItemRenderer>(), ElementsAre("moonHunt"));

    // At 22:00 the mine ends. The board stays open and has to drop the row by itself.
    game.skipTime(10 * HOUR);
    game.runFor(500);
    EXPECT_THAT(rows<RunningEventsItemRenderer>(), ElementsAre("foundersFair", "sunkenVault"));
    EXPECT_THAT(rows<UpcomingEventsItemRenderer>(), ElementsAre("moonHunt"));

    // With the 10 hours before, 36 in all: Friday 0:00, when the hunt moves from the upcoming rows
    // to the running ones.
    game.skipTime(26 * HOUR);
    game.runFor(500);
    EXPECT_TRUE(rows<UpcomingEventsItemRenderer>().empty());
    // Asks that these two are among the rows, and leaves open their order and what else runs that
    // day.
    EXPECT_THAT(rows<RunningEventsItemRenderer>(), testing::IsSupersetOf({"moonHunt", "sunkenVault"}));

    game.tap(*game.find("moonHuntRow"));
    game.waitUntilGone<EventBoardMenuScreen>();
    // The tap leads to the map, scrolled so that the hunt's button lies between 260 and 380 from
    // the top.
    EXPECT_NEAR(game.waitFor("moonHunt")->boundsIn(nullptr).center().y, 320, 60);
}

using TimedEventScreens = JourneyOnEachScreen;

TEST_P(TimedEventScreens, AreComplete)
{
    game.start("mid");
    game.profile().unlockTarotCard("theEmpress");
    game.profile().setTarotCard("theEmpress");
    tapMapLocation(game, "foundersFair");
    for (const std::string tab : {"fairMedium", "fairHard"}) {
        game.tap(tab);
        game.runFor(500);
        screenshot("event-" + tab);
        // The guarantee bars stay within the rewards column, clear of the team beside it.
        const auto rewards = game.find<List<BattleRewardListData>>();
        ASSERT_TRUE(rewards);
        const auto bars = game.findAll<ProgressBar>(rewards.get());
        // The medium tab must have bars, or the loop below would pass without checking one. The
        // hard tab may have none.
        EXPECT_TRUE(tab != "fairMedium" || !bars.empty());
        for (const auto& bar : bars)
            EXPECT_LE(bar->boundsIn(nullptr).right(), rewards->boundsIn(nullptr).right() - 8) << tab;
    }
    game.tap("close");
    game.tap("button_eventsBoard");
    game.runFor(1000);
    EXPECT_TRUE(game.shows("Daily event"));
    screenshot("eventBoard");
}

// Without values from here the TEST_P above would have nothing to run with.
INSTANTIATE_TEST_SUITE_P(Screens, TimedEventScreens, EACH_SCREEN);

} // namespace

} // namespace tarrowind
