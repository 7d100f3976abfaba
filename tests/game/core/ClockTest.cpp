/*
 * Drives the game's clocks through simulated time and checks what they report, when countdowns
 * fire and how durations and calendar weeks are worded or counted. The fixture supplies the loop
 * whose time the tests run or skip, and a server reply is imitated by handing its time to the game
 * clock. Expected values follow from that time alone, so a test that adds a wait must shift them
 * too.
 */
#include "engine/context/Injector.h"
#include "engine/display/DisplayEngine.h"
#include "engine/display/Stage.h"
#include "game/clocks/ClockManager.h"
#include "game/clocks/GameClock.h"
#include "game/model/TimeUtil.h"
#include "game/model/content/GameContent.h"
#include "game/utils/AnimationClockController.h"
#include "proto/GameContent.h"
#include "support/GameFixture.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace tarrowind {
namespace {

using namespace std::chrono_literals;

struct Clocks : testing::Test, GameFixture, Owner {
    static double at(std::chrono::sys_days day, std::chrono::milliseconds time = 0ms)
    {
        // Adding milliseconds to a day count gives milliseconds, so the result is in the unit that
        // syncWithServerTime takes.
        return static_cast<double>((day + time).time_since_epoch().count());
    }

    GameClock& clock = GameClock::instance();
};

TEST_F(Clocks, ServerTimeCountsOnFromTheLastReply)
{
    // Without a first reply there is no server time to count from and asking for it throws, while
    // the in-game time still has a value.
    EXPECT_THROW(clock.serverTime(), std::logic_error);
    EXPECT_DOUBLE_EQ(clock.inGameTime(), 0.4);

    clock.syncWithServerTime(1000);
    loop().skipTime(810'000);

    EXPECT_EQ(clock.serverTime(), 811'000);
    EXPECT_DOUBLE_EQ(clock.inGameTime(), 0.3);
}

TEST_F(Clocks, CountdownsFireOnTimeAndDoNotCatchUpAfterTheBackground)
{
    clock.syncWithServerTime(0);
    auto& manager = context->injector().getInstance<ClockManager>();
    std::vector<double> firings;
    const auto record = [&](double remaining) { firings.push_back(remaining); };
    manager.signalUntil(3500, 1).add(*this, record);
    // The second countdown is added from within a firing, at 3500, so the manager must accept new
    // signals while it is telling others.
    manager.signalAt(3500).add(*this, [&] { manager.signalUntil(100'000, 1).add(*this, record); });
    manager.start();

    loop().runFor(4000);
    manager.onAppDeactivated();
    loop().runFor(60'000);
    manager.onAppActivated();
    loop().runFor(100);
    manager.removeAndStopAll();
    // A return to the foreground must not revive what was removed; the 5 seconds after it would
    // show any further firing.
    manager.onAppActivated();
    loop().runFor(5000);

    // The first countdown leaves 2500, 1500 and 500 after 1, 2 and 3 seconds. The second fires
    // once on return, not once for each of the 60 seconds missed: 100,000 less 4,000 in front,
    // 60,000 behind and 40 more is 35,960.
    EXPECT_THAT(firings, testing::ElementsAre(2500, 1500, 500, 35'960));
}

TEST_F(Clocks, TheAnimationClockStandsStillWhilePausedAndAShakeEndsAtHome)
{
    const DisplayEngine display(platform, {100, 100});
    const auto layer = display.stage().addChild(make<Container>());
    layer->setPosition(10, 20);
    bool called = false;
    AnimationClockController::delayCall(*this, 1, [&] { called = true; });
    AnimationClockController::shakeAnimation(*layer, 10);

    AnimationClockController::pause();
    // Paused twice and resumed once: pauses do not add up, so a single resume sets the clock
    // going.
    AnimationClockController::pause();
    loop().runFor(2000);
    AnimationClockController::resume();
    loop().runFor(570);
    // The 2000 ms spent paused would have been enough for the 1 second call. Only the 570 since
    // the resume count, and 600 more make 1170.
    EXPECT_FALSE(called);
    EXPECT_NE(layer->position(), (Point{10, 20}));

    loop().runFor(600);
    EXPECT_TRUE(called);
    EXPECT_EQ(layer->position(), (Point{10, 20}));
}

TEST_F(Clocks, CountdownsAreTheSameInEveryTimeZone)
{
    GameContent::instance().updateContent({.langTexts = {{"en", {{"multipleDays", "{0} days"}, {"1Day", "1 day"}}}}});
    // POSIX zones count westwards, so AAA-13 is 13 hours ahead of UTC and BBB+11 is 11 behind.
    // Either would move the dates below to another day if local time were used.
    for (const char* zone : {"UTC0", "AAA-13", "BBB+11"}) {
        setenv("TZ", zone, 1);
        tzset();
        // Exactly 24 hours still reads as a clock; one millisecond more turns it into days,
        // rounded down.
        const std::pair<double, const char*> cases[] = {
            {3'725'000, "01:02:05"}, {86'400'000, "24:00:00"}, {86'400'001, "1 day"}, {172'800'001, "2 days"}};
        for (const auto& [duration, text] : cases)
            EXPECT_EQ(TimeUtil::convertTimestampToUIString(duration), text);
        EXPECT_EQ(TimeUtil::convertTimestampToDigitalClockFormat(7'627'999), "127:07");

        clock.syncWithServerTime(at(2025y / 12 / 31, 23h));
        // One hour before the new year, on a Wednesday, four days of the week are still to come. 4
        // January 2026 is a Sunday, so at noon 12 hours remain: the week ends with Sunday.
        EXPECT_EQ(TimeUtil::timeUntilTheEndOfTheMonth(), 3'600'000);
        EXPECT_EQ(TimeUtil::daysUntilTheEndOfTheWeek(), 4);
        clock.syncWithServerTime(at(2026y / 1 / 4, 12h));
        EXPECT_EQ(TimeUtil::timeUntilTheEndOfTheWeek(), 12 * 3'600'000);
    }
    unsetenv("TZ");
}

TEST_F(Clocks, WeekOneBeginsWithTheFirstMonday)
{
    // This is not the ISO week. 2018 began on a Monday, so its 53rd Monday is 31 December, which
    // ISO counts to 2019. Days before a year's first Monday belong to the old year: 1 January 2023
    // is in week 52, counted from 3 January 2022.
    const std::pair<std::chrono::sys_days, int> cases[] = {
        {2018y / 1 / 1, 1}, {2018y / 12 / 31, 53}, {2019y / 1 / 6, 53}, {2019y / 1 / 7, 1}, {2023y / 1 / 1, 52}};
    for (const auto& [day, week] : cases)
        EXPECT_EQ(TimeUtil::getWeekOfTheYear(at(day, 23h)), week);
}

} // namespace
} // namespace tarrowind
