#include "devserver/Periods.h"
#include "engine/display/Stage.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Label.h"
#include "game/core/Globals.h"
#include "game/events/SceneEvents.h"
#include "game/features/rewards/daily/DailyRewardCalendarPopUp.h"
#include "game/features/rewards/daily/DailyRewardItem.h"
#include "game/features/rewards/daily/DailyRewardPopUp.h"
#include "game/features/rewards/daily/DailyRewardRules.h"
#include "game/features/rewards/daily/DayRewardItemRenderer.h"
#include "game/features/rewards/daily/GambleChests.h"
#include "game/features/rewards/daily/NextDayRewardTimer.h"
#include "game/model/content/GameContent.h"
#include "game/model/player/GamePlayer.h"
#include "game/model/player/PlayerProfile.h"
#include "game/shell/navbar/DailyRewardButton.h"
#include "game/ui/controls/currency/CurrencyDisplay.h"
#include "game/utils/DeviceHelper.h"
#include "journeys/rewards/RewardSteps.h"
#include "support/driver/Journey.h"
#include "support/driver/SessionSteps.h"

namespace tarrowind {
namespace {

using devserver::DAY;

/// The sample calendar's seventh day: a tarot card, a card and 20 gems, with a coin and a gem stake.
constexpr int BOTH_STAKES_DAY = 6;
constexpr int BOTH_STAKES_COINS = 300;
constexpr int BOTH_STAKES_GEMS = 20;
constexpr char BOTH_STAKES_CARD[] = "wispKeeper";

struct DailyCalendar : JourneyOnEachScreen {
    DailyCalendar() { game.showsDailyReward = true; }

    void startHaving(int claimed, int daysAgo = 1) { startHavingClaimed(game, claimed, daysAgo); }
    DailyRewardCalendarPopUp& waitForCalendar() { return tarrowind::waitForCalendar(game); }

    /// The days as the tiles show them: 'C' claimed, 'T' today, 'N' next, '.' other.
    std::string marks()
    {
        auto tiles = game.findAll<DayRewardItemRenderer>();
        std::ranges::sort(tiles, {}, [](const auto& tile) { return tile->index(); });
        std::string marks;
        for (const auto& tile : tiles) {
            const bool claimed = game.find("claimedBanner", tile.get()) != nullptr;
            const bool today = tile->touchable() && tile->name() == "todayTile";
            const bool next = game.find<NextDayRewardTimer>(tile.get()) != nullptr;
            marks += today ? 'T' : next ? 'N' : claimed ? 'C' : '.';
        }
        return marks;
    }

    static std::string expected(int claimed, char mark, int days)
    {
        std::string marks(static_cast<std::size_t>(days), '.');
        std::fill_n(marks.begin(), claimed, 'C');
        if (claimed < days)
            marks[static_cast<std::size_t>(claimed)] = mark;
        return marks;
    }

    int dayCount() { return static_cast<int>(GameContent::instance().dailyRewards().size()); }

    bool navButtonRocks() { return game.find<DailyRewardButton>()->isAnimated(); }

    void openClaim() { openTodaysClaim(game); }

    void waitForTheEnd()
    {
        game.waitUntilGone<DailyRewardPopUp>();
        game.waitUntilGone<DailyRewardCalendarPopUp>();
        game.runFor(500);
    }

    int copies(const std::string& card)
    {
        return static_cast<int>(game.profile().getCharactersByStringId(card).size());
    }
};

INSTANTIATE_TEST_SUITE_P(, DailyCalendar, testing::Values("phone", "tablet"));

TEST_P(DailyCalendar, OpensByItselfAndAPlainClaimFliesToItsCounterAndIsKept)
{
    startHaving(BOTH_STAKES_DAY);
    waitForCalendar();
    EXPECT_EQ(marks(), expected(BOTH_STAKES_DAY, 'T', dayCount()));
    EXPECT_THAT(game.named<Label>("monthLabel").text(), testing::HasSubstr("MARCH"));
    screenshot("daily-calendar");

    const int coins = game.profile().coins();
    const int gems = game.profile().gems();
    const int cards = copies(BOTH_STAKES_CARD);
    game.server().forceGamble(true);
    openClaim();
    // The claim button waits for the chests, as the day offers a gamble.
    game.waitUntil("the chests",
                   [&] { return game.find("chest2") != nullptr && game.find<GambleChests>()->touchable(); });
    EXPECT_EQ(game.named<Button>("claimButton").label(), "JUST CLAIM");
    game.runFor(1000);
    screenshot("daily-chests");
    const Rect frame = game.named<DisplayObject>("dailyRewardBackground").boundsIn(nullptr);
    EXPECT_GE(frame.x, 0);
    EXPECT_LE(frame.right(), DeviceHelper::gameWidth());

    // "Just claim" after a won gamble: nothing staked, nothing doubled.
    game.tap("claimButton");
    game.runFor(1500);
    EXPECT_EQ(game.named<CurrencyDisplay>("gemCounter").amount(), gems + BOTH_STAKES_GEMS);
    screenshot("daily-collected");
    waitForTheEnd();
    EXPECT_EQ(game.profile().coins(), coins);
    EXPECT_EQ(game.profile().gems(), gems + BOTH_STAKES_GEMS);
    EXPECT_EQ(copies(BOTH_STAKES_CARD), cards + 1);
    EXPECT_EQ(game.profile().lastClaimedRewardId(), BOTH_STAKES_DAY + 1);
    game.runFor(1500);
    EXPECT_FALSE(navButtonRocks());
    game.expectInSyncWithServer();

    game.restart();
    EXPECT_EQ(game.profile().lastClaimedRewardId(), BOTH_STAKES_DAY + 1);
    EXPECT_EQ(game.find<DailyRewardCalendarPopUp>(), nullptr);
    game.tap("button_dailyReward");
    waitForCalendar();
    EXPECT_EQ(marks(), expected(BOTH_STAKES_DAY + 1, 'N', dayCount()));
}

/// The calendar on each shape of screen, in a language of Latin letters and in one without spaces.
struct DailyCalendarLayout : Journey, testing::WithParamInterface<std::tuple<std::string, std::string>> {
    static std::string name(const testing::TestParamInfo<ParamType>& info)
    {
        return std::get<0>(info.param) + "_" + std::get<1>(info.param);
    }
};

INSTANTIATE_TEST_SUITE_P(, DailyCalendarLayout,
                         testing::Combine(testing::Values("phone", "tablet", "wide"), testing::Values("en", "ja")),
                         DailyCalendarLayout::name);

TEST_P(DailyCalendarLayout, ShowsTheWholeMonthWithEachAmountClearOfItsPicture)
{
    const auto& [screen, language] = GetParam();
    if (screen != "phone")
        game.settings.device = screen == "tablet" ? Driver::TABLET : Driver::WIDE_PHONE;
    game.settings.device.language = language;
    game.showsDailyReward = true;
    // Thirty days claimed, the last one today: the last day counts down, in the last row.
    game.installAccount("mid");
    game.server().editAccount([&](proto::StoredAccount& account) {
        auto& profile = *account.progress->state->profile;
        profile.lastClaimedRewardId = 30;
        profile.lastDailyRewardClaimTime = static_cast<std::int64_t>(game.settings.virtualStartTime);
        profile.lang = language;
    });
    game.start("mid");
    game.tap("button_dailyReward");
    waitForCalendar(game);

    const Rect list = game.find("dayList")->boundsIn(nullptr);
    const auto within = [](const Rect& inner, const Rect& outer) {
        constexpr double ROUNDING = 0.01;
        return inner.x > outer.x - ROUNDING && inner.y > outer.y - ROUNDING &&
               inner.right() < outer.right() + ROUNDING && inner.bottom() < outer.bottom() + ROUNDING;
    };
    EXPECT_TRUE(within(list, Rect{0, 0, game.stage().stageWidth(), game.stage().stageHeight()}));
    const auto tiles = game.findAll<DayRewardItemRenderer>();
    EXPECT_EQ(tiles.size(), GameContent::instance().dailyRewards().size());
    int amounts = 0;
    for (const auto& tile : tiles) {
        EXPECT_TRUE(within(tile->boundsIn(nullptr), list)) << tile->name();
        const auto amount = game.find("rewardAmount", tile.get());
        if (!amount || dynamic_cast<Label&>(*amount).text().empty())
            continue;
        ++amounts;
        const Rect box = amount->boundsIn(nullptr);
        EXPECT_FALSE(box.intersects(game.find("rewardPicture", tile.get())->boundsIn(nullptr))) << tile->name();
        EXPECT_TRUE(within(box, tile->boundsIn(nullptr))) << tile->name();
    }
    EXPECT_GT(amounts, 0);
    // The countdown stands over the next day's pictures, not over its amount.
    const auto countdown = game.find<NextDayRewardTimer>();
    ASSERT_NE(countdown, nullptr);
    const auto next = game.find("rewardAmount", countdown->parent());
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(countdown->boundsIn(nullptr).intersects(next->boundsIn(nullptr)));
    EXPECT_THAT(game.cutTexts(), testing::IsEmpty());
    game.screenshot("daily-month-" + DailyCalendarLayout::name({GetParam(), 0}));
}

TEST_P(DailyCalendar, ACalendarOpenedFromTheButtonAsTheMenuComesUpIsTheRunsOnlyOne)
{
    // The player is quicker than the arrival's own showing, which then has nothing left to open.
    startHaving(BOTH_STAKES_DAY);
    ASSERT_EQ(game.find<DailyRewardCalendarPopUp>(), nullptr);
    game.tap("button_dailyReward");
    waitForCalendar();
    game.runFor(3000);
    EXPECT_EQ(game.findAll<DailyRewardCalendarPopUp>().size(), 1U);

    // Its pack is whole: the claim shows its art and its chests.
    openClaim();
    game.waitUntil("the chests", [&] { return game.find<GambleChests>() && game.find<GambleChests>()->touchable(); });
    game.tap("claimButton");
    waitForTheEnd();
    EXPECT_EQ(game.profile().lastClaimedRewardId(), BOTH_STAKES_DAY + 1);
    EXPECT_EQ(game.find<DailyRewardCalendarPopUp>(), nullptr);
    game.expectInSyncWithServer();
}

TEST_P(DailyCalendar, TodaysRewardIsNotOfferedAgainWhileItsClaimIsOnItsWay)
{
    startHaving(BOTH_STAKES_DAY);
    waitForCalendar();
    openClaim();
    game.waitUntil("the chests",
                   [&] { return game.find("chest2") != nullptr && game.find<GambleChests>()->touchable(); });
    // A slow change goes ahead, and the claim waits behind it while its popups close.
    holdTheQueue(game, 15'000);
    game.tap("claimButton");
    waitForTheEnd();
    game.tap("button_dailyReward");
    waitForCalendar();
    ASSERT_EQ(game.profile().lastClaimedRewardId(), BOTH_STAKES_DAY) << "the claim is still on its way";
    EXPECT_EQ(marks(), expected(BOTH_STAKES_DAY, 'N', dayCount()));
    game.tap("closeButton");
    game.waitUntilGone<DailyRewardCalendarPopUp>();
    game.runFor(1500);
    EXPECT_FALSE(navButtonRocks());

    // The one claim is answered, and the server had no second one to refuse.
    game.waitUntil(
        "the claim's answer", [&] { return game.profile().lastClaimedRewardId() == BOTH_STAKES_DAY + 1; }, 20'000);
    game.runFor(1500);
    EXPECT_THAT(game.server().problems(), testing::IsEmpty());
    EXPECT_FALSE(navButtonRocks());
    game.expectInSyncWithServer();
}

TEST_P(DailyCalendar, AWonGambleChargesTheCoinsOnceAndPaysDoubleALostOnePaysOnce)
{
    startHaving(BOTH_STAKES_DAY);
    struct Case {
        bool won;
        int factor;
    };
    for (const Case c : {Case{.won = true, .factor = 2}, Case{.won = false, .factor = 1}}) {
        SCOPED_TRACE(c.won ? "won" : "lost");
        if (!c.won) {
            game.server().moveClock(DAY);
            game.player().saveTeamSwitch();
            game.runFor(2000);
            game.tap("button_dailyReward");
        }
        waitForCalendar();
        const int day = game.profile().lastClaimedRewardId();
        const auto& content = GameContent::instance().dailyRewards().at(static_cast<std::size_t>(day));
        const int coins = game.profile().coins();
        const int gems = game.profile().gems();
        game.server().forceGamble(c.won);
        openClaim();
        game.waitUntil("the chests",
                       [&] { return game.find<GambleChests>() && game.find<GambleChests>()->touchable(); });
        // What the tags ask for is what the claim charges.
        const auto tag = game.find<GambleBetContainer>();
        EXPECT_EQ(tag->isGems(), !content.coinsCost);
        EXPECT_EQ(tag->betAmount(), content.coinsCost.value_or(content.gemsCost.value_or(0)));
        int coinChange = -content.coinsCost.value_or(0);
        int gemChange = content.coinsCost ? 0 : -content.gemsCost.value_or(0);
        bool paysCoins = false;
        bool paysGems = false;
        for (const auto& reward : content.rewards) {
            if (reward.type == proto::DailyRewardsType::DailyReward_Coins) {
                coinChange += reward.amount * c.factor;
                paysCoins = true;
            }
            if (reward.type == proto::DailyRewardsType::DailyReward_Gems) {
                gemChange += reward.amount * c.factor;
                paysGems = true;
            }
        }
        game.tap("chest2");
        game.waitFor(c.won ? "gambleWon" : "gambleLost");
        game.runFor(800);
        screenshot(c.won ? "daily-gamble-won" : "daily-gamble-lost");
        // The counters end on the balance less the stake plus what the day adds, whenever the reply came.
        const auto counterEndsOn = [&](const std::string& name, int amount) {
            game.waitUntil(
                name + " at " + std::to_string(amount),
                [&] { return game.named<CurrencyDisplay>(name).amount() == amount; }, 3000);
        };
        if (paysCoins)
            counterEndsOn("coinCounter", coins + coinChange);
        if (paysGems)
            counterEndsOn("gemCounter", gems + gemChange);
        waitForTheEnd();

        EXPECT_EQ(game.profile().coins(), coins + coinChange);
        EXPECT_EQ(game.profile().gems(), gems + gemChange);
        game.expectInSyncWithServer();
    }
}

TEST_P(DailyCalendar, AClaimLeftOpenWhileTheServersClockGoesBackToTheLastClaimsDayIsNotSent)
{
    startHaving(BOTH_STAKES_DAY);
    waitForCalendar();
    const int coins = game.profile().coins();
    const int gems = game.profile().gems();
    openClaim();
    game.waitUntil("the chests", [&] { return game.find<GambleChests>() && game.find<GambleChests>()->touchable(); });

    // The server's clock goes back to yesterday, the day of the last claim, and the next reply tells the game. A
    // chest picked now would be refused, and the error would reload the game.
    game.server().moveClock(-DAY);
    game.player().saveTeamSwitch();
    game.runFor(2000);
    game.tap("chest2");
    waitForTheEnd();
    ASSERT_THAT(game.server().problems(), testing::IsEmpty());
    EXPECT_EQ(game.profile().lastClaimedRewardId(), BOTH_STAKES_DAY);
    EXPECT_EQ(game.profile().coins(), coins);
    EXPECT_EQ(game.profile().gems(), gems);
    EXPECT_FALSE(navButtonRocks());
    game.expectInSyncWithServer();

    // Nothing is lost: back on today, the day waits as before.
    game.server().moveClock(DAY);
    game.player().saveTeamSwitch();
    game.runFor(2000);
    EXPECT_TRUE(navButtonRocks());
    game.tap("button_dailyReward");
    waitForCalendar();
    EXPECT_EQ(marks(), expected(BOTH_STAKES_DAY, 'T', dayCount()));
    openClaim();
    game.waitUntil("the claim button", [&] { return game.named<Button>("claimButton").touchable(); });
    game.tap("claimButton");
    waitForTheEnd();
    EXPECT_EQ(game.profile().lastClaimedRewardId(), BOTH_STAKES_DAY + 1);
    EXPECT_EQ(game.profile().gems(), gems + BOTH_STAKES_GEMS);
    game.expectInSyncWithServer();
}

TEST_P(DailyCalendar, TheNextDayBecomesClaimableAtMidnightWhileTheCalendarIsOpen)
{
    // The fifth day: a resource and coins, without a gamble.
    constexpr int CLAIMED = 4;
    startHaving(CLAIMED, 0);
    EXPECT_EQ(game.find<DailyRewardCalendarPopUp>(), nullptr) << "nothing waits, so nothing opens";
    EXPECT_FALSE(navButtonRocks());

    // Ten seconds before midnight on the server's clock.
    const auto now = static_cast<std::int64_t>(game.settings.virtualStartTime);
    game.server().moveClock((now / DAY + 1) * DAY - now - 10'000);
    game.player().saveTeamSwitch();
    game.runFor(1000);
    game.tap("button_dailyReward");
    waitForCalendar();
    EXPECT_EQ(marks(), expected(CLAIMED, 'N', dayCount()));
    EXPECT_THAT(game.named<Label>("timeLeft").text(), testing::StartsWith("00:00:0"));
    screenshot("daily-countdown");

    game.runFor(12'000);
    EXPECT_EQ(marks(), expected(CLAIMED, 'T', dayCount()));
    screenshot("daily-midnight");

    const auto& day = GameContent::instance().dailyRewards().at(CLAIMED);
    ASSERT_FALSE(day.gambleEnabled);
    int dayCoins = 0;
    for (const auto& reward : day.rewards) {
        if (reward.type == proto::DailyRewardsType::DailyReward_Coins)
            dayCoins += reward.amount;
    }
    const int coins = game.profile().coins();
    openClaim();
    game.waitUntil("the claim button", [&] { return game.named<Button>("claimButton").touchable(); });
    EXPECT_EQ(game.named<Button>("claimButton").label(), "CLAIM");
    game.tap("claimButton");
    game.waitUntil(
        "the coins counted", [&] { return game.named<CurrencyDisplay>("coinCounter").amount() == coins + dayCoins; },
        3000);
    EXPECT_TRUE(game.find("backpack")) << "the resource flies into the backpack";
    screenshot("daily-plain-claim");
    waitForTheEnd();
    EXPECT_EQ(game.profile().coins(), coins + dayCoins);
    EXPECT_EQ(game.profile().lastClaimedRewardId(), CLAIMED + 1);
    game.runFor(1500);
    EXPECT_FALSE(navButtonRocks());
    game.expectInSyncWithServer();
}

TEST_P(DailyCalendar, ANewMonthStartsAtTheFirstDayAndARunOpensTheCalendarByItselfOnce)
{
    // Ten days claimed, the last one in February.
    startHaving(10, 14);
    waitForCalendar();
    EXPECT_EQ(marks(), expected(0, 'T', dayCount()));
    EXPECT_EQ(DailyRewardRules::claimedThisMonth(game.profile()), 0);

    // Closed unclaimed, the reward still waits, and the nav button says so.
    game.tap("closeButton");
    game.waitUntilGone<DailyRewardCalendarPopUp>();
    game.runFor(1500);
    EXPECT_TRUE(navButtonRocks());
    screenshot("daily-nav-button");

    // A run has one chance: the next arrival in the menu leaves the waiting reward to the button.
    game.dispatch(SceneTransferEvent(SceneTransferEvent::SCENE_GAME_MENU));
    game.waitForScene("GAME_MENU");
    game.runFor(3000);
    EXPECT_EQ(game.find<DailyRewardCalendarPopUp>(), nullptr);
    EXPECT_TRUE(navButtonRocks());
}

TEST_P(DailyCalendar, AClockThatGoesBackIntoTheMonthOfTheLastClaimFindsTheMonthsCountAgain)
{
    // Three days claimed, the last one yesterday, on March 12.
    constexpr int CLAIMED = 3;
    constexpr devserver::Time APRIL_1_2024 = 1'711'929'600'000;
    startHaving(CLAIMED);
    waitForCalendar();
    game.tap("closeButton");
    game.waitUntilGone<DailyRewardCalendarPopUp>();

    const auto moveAndLook = [&](devserver::Time by) {
        game.server().moveClock(by);
        game.player().saveTeamSwitch();
        // The nav button's poll checks the reward meanwhile.
        game.runFor(2000);
        game.tap("button_dailyReward");
        waitForCalendar();
        return marks();
    };
    // Past the month's end the count starts again,
    EXPECT_EQ(moveAndLook(APRIL_1_2024 + devserver::HOUR - game.server().now()), expected(0, 'T', dayCount()));
    game.tap("closeButton");
    game.waitUntilGone<DailyRewardCalendarPopUp>();
    // and back in March it is March's again: today is the fourth day, which the server pays.
    EXPECT_EQ(moveAndLook(-3 * DAY), expected(CLAIMED, 'T', dayCount()));
    openClaim();
    game.waitUntil("the claim button", [&] { return game.named<Button>("claimButton").touchable(); });
    game.tap("claimButton");
    waitForTheEnd();
    EXPECT_EQ(game.profile().lastClaimedRewardId(), CLAIMED + 1);
    game.expectInSyncWithServer();

    // A server started again on its own clock stands before that claim of March 29: it is today's, not a new
    // month's, and the calendar offers nothing before the server would.
    game.host().restart(true);
    game.launch();
    game.runFor(2000);
    EXPECT_EQ(game.find<DailyRewardCalendarPopUp>(), nullptr);
    EXPECT_FALSE(navButtonRocks());
    game.tap("button_dailyReward");
    waitForCalendar();
    EXPECT_EQ(marks(), expected(CLAIMED + 1, 'N', dayCount()));
    // The countdown runs to the day after that claim, March 30, not to tonight, and says it in days.
    const auto daysLeft = (APRIL_1_2024 - 2 * DAY - game.server().now()) / DAY;
    EXPECT_EQ(game.named<Label>("timeLeft").text(), std::to_string(daysLeft) + " days");
    EXPECT_THAT(game.named<Label>("monthLabel").text(), testing::StartsWith("MARCH ·"));
    screenshot("daily-clock-back");
}

TEST_P(DailyCalendar, ACalendarBehindALaterMonthsClaimShowsThatMonth)
{
    // Two days claimed in March, the last one yesterday.
    startHaving(2);
    waitForCalendar();
    game.tap("closeButton");
    game.waitUntilGone<DailyRewardCalendarPopUp>();
    constexpr devserver::Time APRIL_1_2024 = 1'711'929'600'000;
    const auto moveAndOpen = [&](devserver::Time to) {
        game.server().moveClock(to - game.server().now());
        game.player().saveTeamSwitch();
        game.runFor(2000);
        game.tap("button_dailyReward");
        waitForCalendar();
    };
    struct Case {
        const char* what;
        devserver::Time claimAt;
        const char* shot;
        const char* month;
        const char* timeLeft;
    };
    // The clock goes on into a new month, whose first day is claimed, and then back before that day: the count is the
    // later month's, and so are the calendar's month and the wait for its second day. Ten years on, alike.
    const devserver::Time backTo = APRIL_1_2024 - devserver::HOUR - 11 * devserver::MINUTE - 44'000;
    for (const Case c :
         {Case{"a month on", APRIL_1_2024 + 12 * devserver::HOUR, "daily-behind-a-month", "APRIL 2024", "1 day"},
          Case{"ten years on", APRIL_1_2024 + 3652 * DAY + 12 * devserver::HOUR, "daily-behind-ten-years", "APRIL 2034",
               "3653 days"}}) {
        SCOPED_TRACE(c.what);
        moveAndOpen(c.claimAt);
        ASSERT_EQ(marks(), expected(0, 'T', dayCount()));
        openClaim();
        game.waitUntil("the claim button", [&] { return game.named<Button>("claimButton").touchable(); });
        game.tap("claimButton");
        waitForTheEnd();
        ASSERT_EQ(game.profile().lastClaimedRewardId(), 1);

        moveAndOpen(backTo);
        EXPECT_EQ(marks(), expected(1, 'N', dayCount()));
        EXPECT_THAT(game.named<Label>("monthLabel").text(), testing::StartsWith(c.month));
        EXPECT_EQ(game.named<Label>("timeLeft").text(), c.timeLeft);
        screenshot(c.shot);
        game.tap("closeButton");
        game.waitUntilGone<DailyRewardCalendarPopUp>();
    }
    game.expectInSyncWithServer();
}

} // namespace
} // namespace tarrowind
