/*
 * Drives daily reward claims by dispatching the popups' events directly, then compares the
 * profile's coins, gems and claimed count with sums worked out from the reward content. The
 * fixture tests share one running game: a balance is read first, a claim is dispatched and
 * answered, and the difference is checked before the game is compared with the server. Moving the
 * server's clock opens the next day. The tests after them call the calendar, availability and
 * stake functions directly, with plain values and no started game or a claim to wait for.
 */
#include "devserver/Periods.h"
#include "game/core/Globals.h"
#include "game/events/DailyRewardAvailabilityEvent.h"
#include "game/features/rewards/daily/DailyRewardCommands.h"
#include "game/features/rewards/daily/DailyRewardPopUp.h"
#include "game/features/rewards/daily/DailyRewardRules.h"
#include "game/features/rewards/daily/GambleChests.h"
#include "game/model/content/GameContent.h"
#include "game/model/player/GamePlayer.h"
#include "game/model/player/PlayerProfile.h"
#include "game/ui/popups/ErrorPopup.h"
#include "journeys/rewards/RewardSteps.h"
#include "proto/Operations.h"
#include "support/driver/Journey.h"
#include "support/driver/SessionSteps.h"

namespace tarrowind {
namespace {

/// Claims through the events that the popups send, and checks each claim against the server's own.
struct DailyClaims : Journey {
    DailyRewardAvailabilityModel& model() { return global<DailyRewardAvailabilityModel>(); }

    void check() { game.dispatch(DailyRewardAvailabilityEvent(DailyRewardAvailabilityEvent::UPDATE_AVAILABILITY)); }

    // Moving the clock alone changes only the server. The team switch gives the server something
    // to answer, so the game hears of the new time before the availability is checked against it.
    void nextDay()
    {
        game.server().moveClock(devserver::DAY);
        game.player().saveTeamSwitch();
        game.runFor(1000);
        check();
    }

    // Claims within the current month only: the wait expects the claimed count to rise by exactly
    // one, which a claim that starts a new month does not do. With gamble false no gamble is
    // requested here, and won is merely passed along in the event.
    void claim(bool gamble, bool won)
    {
        if (gamble) {
            // The outcome has to be forced before the gamble is requested, and the same flag goes
            // into the claim event below, so that the claim reports the result the server was told
            // to give.
            game.server().forceGamble(won);
            game.dispatch(DailyRewardGambleEvent(DailyRewardGambleEvent::REQUEST_GAMBLE));
            game.runFor(1000);
        }
        const int before = game.profile().lastClaimedRewardId();
        game.dispatch(DailyRewardClaimEvent(DailyRewardClaimEvent::CLAIM_DAILY_REWARD, gamble, won));
        game.waitUntil("the claim is answered", [&] { return game.profile().lastClaimedRewardId() == before + 1; });
        game.runFor(500);
    }

    /// Coins and gems that a day pays with that factor, less its stake.
    std::pair<int, int> change(int day, int factor, bool staked)
    {
        // The day is a zero-based index, so day 6 is the seventh day; at() throws if the calendar
        // has no such day.
        const auto& content = GameContent::instance().dailyRewards().at(static_cast<std::size_t>(day));
        // Both sums start at zero, as the pair value-initializes its members.
        std::pair<int, int> sum;
        for (const auto& reward : content.rewards) {
            if (reward.type == proto::DailyRewardsType::DailyReward_Coins)
                sum.first += reward.amount * factor;
            if (reward.type == proto::DailyRewardsType::DailyReward_Gems)
                sum.second += reward.amount * factor;
        }
        // A coin cost takes precedence, and the gem cost counts only without one. For example, a
        // day that pays 20 gems and costs 300 coins gives {-300, 40} when staked with factor 2.
        // The stake itself is never multiplied.
        if (staked && content.coinsCost)
            sum.first -= *content.coinsCost;
        else if (staked && content.gemsCost)
            sum.second -= *content.gemsCost;
        return sum;
    }

    // The balance passed in must have been read before the claim. The messages print day + 1, the
    // number a player would count.
    void expectPaid(int day, int factor, bool staked, std::pair<int, int> before)
    {
        const auto [coins, gems] = change(day, factor, staked);
        EXPECT_EQ(game.profile().coins(), before.first + coins) << "day " << day + 1;
        EXPECT_EQ(game.profile().gems(), before.second + gems) << "day " << day + 1;
    }

    std::pair<int, int> balance() { return {game.profile().coins(), game.profile().gems()}; }
};

TEST_F(DailyClaims, APlainClaimAWonAndALostGambleEachPayWhatTheServerPays)
{
    game.start("mid");
    ASSERT_TRUE(model().isAvailable);
    // The count of claimed days doubles as the index of the day to claim next: with 6 claimed,
    // index 6 is the seventh day. That is why first, first + 1 and first + 2 are the days checked
    // below.
    const int first = game.profile().lastClaimedRewardId();

    // "Just claim" after the server has answered a won gamble: no stake, nothing doubled.
    auto before = balance();
    // The gamble is requested by hand because claim(false, ...) skips that step, and this case
    // needs an answered gamble that the claim then leaves aside.
    game.server().forceGamble(true);
    game.dispatch(DailyRewardGambleEvent(DailyRewardGambleEvent::REQUEST_GAMBLE));
    game.runFor(1000);
    claim(false, true);
    expectPaid(first, 1, false, before);
    EXPECT_FALSE(model().isAvailable);
    game.expectInSyncWithServer();

    nextDay();
    ASSERT_TRUE(model().isAvailable);
    before = balance();
    claim(true, true);
    expectPaid(first + 1, 2, true, before);
    game.expectInSyncWithServer();

    nextDay();
    before = balance();
    // A lost gamble still costs its stake, while the day's rewards are paid once, hence factor 1
    // with staked set.
    claim(true, false);
    expectPaid(first + 2, 1, true, before);
    game.expectInSyncWithServer();

    game.restart();
    // After the restart the availability is worked out afresh from the profile. The clock has not
    // moved since the third claim, so nothing may be on offer.
    check();
    EXPECT_EQ(game.profile().lastClaimedRewardId(), first + 3);
    EXPECT_FALSE(model().isAvailable);
}

TEST_F(DailyClaims, AClaimAnsweredUnderTheReloadAfterALongAbsenceIsCountedUntilTheReload)
{
    game.start("mid");
    const int first = game.profile().lastClaimedRewardId();
    const auto before = balance();
    game.errors.allow("request timeout for DailyRewardClaimedCommand");

    // The server pays as the claim arrives, but its reply is lost while the game is away for more than an hour; the
    // claim is asked for again as the game returns, under the popup that offers only a reload.
    game.addFault({.operation = proto::ReqRepType::DailyRewardClaimed, .drop = true});
    game.dispatch(DailyRewardClaimEvent(DailyRewardClaimEvent::CLAIM_DAILY_REWARD, false, false));
    // 61 minutes in milliseconds, just past the hour.
    spendTimeAway(game, 61 * 60'000);
    game.waitFor<RpcErrorPopup>();
    game.waitUntil("the claim is answered", [&] { return game.profile().lastClaimedRewardId() == first + 1; });
    // Factor 1 also shows that asking twice pays once: a second payment would put the balance
    // above the expected sum.
    expectPaid(first, 1, false, before);
    game.expectInSyncWithServer();
}

TEST_F(DailyClaims, AClaimThatTheServerAnswersInANewMonthPaysThatMonthsFirstDay)
{
    constexpr devserver::Time APRIL_1_2024 = 1'711'929'600'000;
    // The fourth day waits, as far as the game knows; the server's clock has passed the month's end unheard.
    startHavingClaimed(game, 3);
    // moveClock takes an offset, so the current server time is subtracted to land on 01:00 UTC on
    // April 1. No request follows before the claim, which keeps the game unaware of the new month.
    game.server().moveClock(APRIL_1_2024 + devserver::HOUR - game.server().now());
    const auto before = balance();
    game.dispatch(DailyRewardClaimEvent(DailyRewardClaimEvent::CLAIM_DAILY_REWARD, false, false));
    // The wait looks at the claim's time because the count falls from 3 to 1 here, so waiting for
    // one more than before would never end.
    game.waitUntil("the claim is answered",
                   [&] { return game.profile().lastClaimedRewardTime() >= static_cast<double>(APRIL_1_2024); });
    game.runFor(500);
    EXPECT_EQ(game.profile().lastClaimedRewardId(), 1);
    expectPaid(0, 1, false, before);
    game.expectInSyncWithServer();
}

TEST_F(DailyClaims, TheCalendarMarksTodayOrTheNextDayOrNothingWhenTheMonthIsDone)
{
    game.start("mid");
    const auto days = static_cast<int>(GameContent::instance().dailyRewards().size());
    // Reduces a calendar to its marked days as index and letter, so a stray second mark fails the
    // comparison too.
    const auto marked = [](const std::vector<DailyRewardCalendarData>& entries) {
        std::vector<std::pair<int, char>> marks;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].isDailyReward || entries[i].isNextReward)
                marks.emplace_back(static_cast<int>(i), entries[i].isDailyReward ? 'T' : 'N');
        }
        return marks;
    };
    EXPECT_THAT(marked(CalendarDataRequestCommand::calendar(true, 3)), testing::ElementsAre(std::pair{3, 'T'}));
    EXPECT_THAT(marked(CalendarDataRequestCommand::calendar(false, 3)), testing::ElementsAre(std::pair{3, 'N'}));
    // With every day claimed, the index of the next day would lie past the end, so no entry is
    // marked.
    EXPECT_THAT(marked(CalendarDataRequestCommand::calendar(false, days)), testing::IsEmpty());
    EXPECT_EQ(CalendarDataRequestCommand::calendar(true, 0).size(), static_cast<std::size_t>(days));
}

TEST(DailyRewardRules, OneClaimAUtcDayAndANewCountEachMonth)
{
    constexpr double HOUR = 3'600'000;
    constexpr double DAY = 24 * HOUR;
    constexpr double MARCH_13_2024 = 1'710'288'000'000; // 00:00 UTC
    // A claim at this moment is followed by a new day one second later: what counts is the UTC
    // date, not 24 hours since the claim.
    constexpr double SECOND_BEFORE_MIDNIGHT = MARCH_13_2024 + DAY - 1000;
    struct Case {
        const char* what;
        double now;
        double lastClaim;
        int stored;
        bool available;
        int claimed;
    };
    const Case cases[] = {
        {"never claimed", MARCH_13_2024, 0, 0, true, 0},
        {"claimed today", MARCH_13_2024 + 20 * HOUR, MARCH_13_2024 + HOUR, 5, false, 5},
        {"claimed at 23:59:59, a second later", MARCH_13_2024 + DAY, SECOND_BEFORE_MIDNIGHT, 5, true, 5},
        {"claimed at 23:59:59, still that day", SECOND_BEFORE_MIDNIGHT, MARCH_13_2024, 5, false, 5},
        {"every day of the month claimed", MARCH_13_2024 + 5 * DAY, MARCH_13_2024, 31, false, 31},
        {"next month", MARCH_13_2024 + 20 * DAY, MARCH_13_2024, 10, true, 0},
        {"December to January", 1'704'067'200'000, 1'703'980'800'000, 30, true, 0},
        {"same month, another year", MARCH_13_2024, MARCH_13_2024 - 366 * DAY, 3, true, 0},
        {"a clock set back to the day before", MARCH_13_2024 + HOUR, MARCH_13_2024 + DAY + HOUR, 5, false, 5},
        {"a clock set back into the month before", MARCH_13_2024 - 20 * DAY, MARCH_13_2024, 5, false, 5},
    };
    for (const auto& c : cases) {
        // The stored count is kept while the last claim lies in the current month or ahead of the
        // clock, and reads as 0 once a later month begins. From March 13, 20 days on is April 2,
        // so a stored 10 becomes 0; 20 days back is February 22, and a stored 5 stays 5 with
        // nothing available.
        const auto result = DailyRewardRules::check(c.now, c.lastClaim, c.stored, 31);
        EXPECT_EQ(result.available, c.available) << c.what;
        EXPECT_EQ(result.claimed, c.claimed) << c.what;
    }
    // The same arguments with 31 days are available in the first case, so only the empty calendar
    // makes the difference.
    EXPECT_FALSE(DailyRewardRules::check(MARCH_13_2024, 0, 0, 0).available) << "a calendar without days";
}

TEST(DailyRewardStake, TheCoinCostDecidesTheOfferTheTagsAndTheShowerAsItIsWhatTheClaimCharges)
{
    struct Case {
        const char* what;
        bool gambleEnabled;
        std::optional<int> coinsCost;
        std::optional<int> gemsCost;
        int coins;
        int gems;
        bool offered;
        bool inGems;
        int stake;
        const char* shower;
    };
    const Case cases[] = {
        {"no cost", true, {}, {}, 1000, 1000, false, false, 0, nullptr},
        {"gamble switched off", false, 100, {}, 1000, 1000, false, false, 100, "coinShower"},
        {"a coin short", true, 100, {}, 99, 1000, false, false, 100, "coinShower"},
        {"exactly the coins", true, 100, {}, 100, 0, true, false, 100, "coinShower"},
        {"gems", true, {}, 6, 0, 6, true, true, 6, "crystalShower"},
        {"a gem short", true, {}, 6, 1000, 5, false, true, 6, "crystalShower"},
        {"both costs, coins enough", true, 300, 8, 300, 0, true, false, 300, "coinShower"},
        {"both costs, gems enough only", true, 300, 8, 299, 1000, false, false, 300, "coinShower"},
    };
    for (const auto& c : cases) {
        const proto::DailyRewardsTO day{
            .coinsCost = c.coinsCost, .gemsCost = c.gemsCost, .gambleEnabled = c.gambleEnabled};
        // With both costs set, only the coins decide: 299 coins against a cost of 300 means no
        // offer, even with 1000 gems against a cost of 8.
        EXPECT_EQ(DailyRewardPopUp::gambleAllowed(day, c.coins, c.gems), c.offered) << c.what;
        EXPECT_EQ(GambleChests::stakeIsGems(day), c.inGems) << c.what;
        // The stake does not depend on the gamble being enabled or affordable: a day with the
        // gamble switched off still reports its 100 coins.
        EXPECT_EQ(GambleChests::stake(day), c.stake) << c.what;
        // EXPECT_STREQ compares the text rather than the pointers and treats two null pointers as
        // equal, which the case without a cost relies on.
        EXPECT_STREQ(GambleChests::showerFor(day), c.shower) << c.what;
    }
}

} // namespace
} // namespace tarrowind
