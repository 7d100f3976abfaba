/*
 * Loads timed locations into the model at a fixed noon and moves the clock to see events start,
 * end, repeat or leave. Events are passed in as content with the entries left for each location,
 * and the sign-in must come before the model reads them. A clock tick raises an event's end signal
 * first, and its state changes a moment later on the scheduler, so tests advance both. Entry is
 * checked by the running schedule and, separately, for a given later moment.
 */
#include "engine/animation/Scheduler.h"
#include "engine/context/Injector.h"
#include "game/clocks/ClockManager.h"
#include "game/clocks/GameClock.h"
#include "game/model/SmallWorld.h"
#include "game/model/timed/TimedLocationModel.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

namespace tarrowind {

namespace {

using EventState = TimedLocationVO::State;

/// The clock starts on a Wednesday at noon.
struct TimedSchedule : testing::Test, GameFixture {
    static constexpr double HOUR = 3'600'000;

    static proto::TimedLocationTO event(std::string id, std::string location, std::string start, std::string end)
    {
        // Read before start is moved from below. A date such as "2024-03-13T00:00:00" contains a T
        // and makes a one-time event; a bare time such as "10:00:00" makes a daily one.
        const bool isDated = start.find('T') != std::string::npos;
        return {.id = std::move(id),
                .locationIds = {std::move(location)},
                .startDateTime = std::move(start),
                .endDateTime = std::move(end),
                .repeatType =
                    isDated ? proto::LocationRepeatType::RepeatTypeOneTime : proto::LocationRepeatType::RepeatTypeDaily,
                .entryLimit = 3};
    }

    void populate(proto::List<proto::TimedLocationTO> events,
                  const std::vector<proto::LocationEntriesLeft>& entries = {})
    {
        auto content = smallworld::content();
        content.langTexts = {{"en", {{"locationOneTime", "Once"}, {"locationDaily", "Daily"}}}};
        content.timedLocations = std::move(events);
        signIn(content, smallworld::player());
        // Follows the sign-in, which loads the content with these events and its locations. The
        // clock starts last, when there is a schedule to tick for.
        model.populateData(entries);
        context->injector().getInstance<ClockManager>().start();
    }

    /// Up to the clock's signal.
    void skip(double time)
    {
        loop().skipTime(time);
        loop().runFor(50);
    }

    // A little over a tenth of a second, enough for the delayed change of state that follows a
    // signal.
    void letStatesChange() { mainScheduler().advanceTime(0.11); }

    TimedLocationModel& model = context->injector().getInstance<TimedLocationModel>();
};

TEST_F(TimedSchedule, ListsWhatRunsOrIsNearAndStopsAtAnUnknownLocation)
{
    errors.expect("Timed location broken refers to an unknown location nowhere");
    populate({event("over", "tower", "2024-03-01T00:00:00", "2024-03-02T00:00:00"),
              event("far", "tower", "2024-03-23T12:00:01", "2024-04-01T00:00:00"),
              event("running", "tower", "10:00:00", "14:00:00"), event("tomorrow", "marsh", "08:00:00", "09:00:00"),
              event("broken", "nowhere", "10:00:00", "14:00:00"), event("unread", "tower", "10:00:00", "14:00:00")},
             {{"tower", 1}, {"marsh", 1}});

    ASSERT_EQ(model.timedLocations().size(), 2U);
    EXPECT_EQ(model.getLocations(EventState::RUNNING).at(0)->getEntriesLeft("tower"), 1);
    // The entries left apply to a running event. The marsh event starts tomorrow, so it keeps its
    // full limit of 3 and not the 1 passed in.
    EXPECT_EQ(model.getLocations(EventState::UPCOMING).at(0)->getEntriesLeft("marsh"), 3);
    EXPECT_FALSE(model.canEnterTimedLocation("marsh"));
    EXPECT_TRUE(model.canEnterTimedLocation("ordinary"));
}

TEST_F(TimedSchedule, AnEntryCountsAgainstTheFirstRunningEventOnly)
{
    populate({event("later", "tower", "13:00:00", "14:00:00"), event("first", "tower", "10:00:00", "14:00:00"),
              event("second", "tower", "10:00:00", "14:00:00")},
             {{"tower", 1}});
    // "first" has 1 entry, so the second call finds it at 0 and must not take it below. The tower
    // stays open because "second" still has entries.
    model.decreaseEntriesLeftIfNeeded("tower");
    model.decreaseEntriesLeftIfNeeded("tower");

    EXPECT_EQ(model.getRunningTimedLocation("later")->getEntriesLeft("tower"), 3);
    EXPECT_EQ(model.getRunningTimedLocation("first")->getEntriesLeft("tower"), 0);
    EXPECT_TRUE(model.canEnterTimedLocation("tower"));
    model.getRunningTimedLocation("second")->setEntriesLeft("tower", 0);
    EXPECT_FALSE(model.canEnterTimedLocation("tower"));
}

TEST_F(TimedSchedule, ADailyEventComesBackWithFreshEntriesAndAOneTimeEventLeaves)
{
    populate({event("daily", "tower", "10:00:00", "13:00:00"),
              event("once", "marsh", "2024-03-13T00:00:00", "2024-03-13T13:00:00")},
             {{"tower", 0}});
    const auto daily = model.getRunningTimedLocation("daily");
    const auto once = model.getRunningTimedLocation("once");
    Scope listener;
    int ends = 0;
    daily->eventEndSignal.add(listener, [&] { ++ends; });

    skip(HOUR);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(daily->isRunning()) << "the state changes after the signal";
    letStatesChange();
    EXPECT_EQ(daily->state(), EventState::UPCOMING);
    EXPECT_EQ(once->state(), EventState::EXPIRED);
    EXPECT_EQ(model.timedLocations(), TimedLocations{daily});

    // From 13:00 this reaches 10:00 the next day, the start of the next daily window, whose
    // entries are back at the limit of 3 from 0.
    skip(21 * HOUR);
    letStatesChange();
    EXPECT_TRUE(daily->isRunning());
    EXPECT_EQ(daily->getEntriesLeft("tower"), 3);

    // The second window ends here at 13:00 too, but the listener was added during the first and is
    // not called again.
    skip(3 * HOUR);
    EXPECT_EQ(ends, 1) << "a listener belongs to one window";
}

TEST_F(TimedSchedule, AnEntryAtALaterMomentReadsTheRunThenAlthoughTheClockHasNotMoved)
{
    populate({event("spent", "tower", "10:00:00", "13:00:00"), event("open", "marsh", "10:00:00", "13:00:00")},
             {{"tower", 0}, {"marsh", 2}});
    const double noon = GameClock::instance().serverTime();
    const struct {
        const char* location;
        double at;
        bool mayEnter;
    } cases[] = {
        {"marsh", noon, true},
        {"tower", noon, false},
        // Past the end, which the schedule has not reached yet.
        {"marsh", noon + 1.5 * HOUR, false},
        // The next day's run comes with its entries whole.
        {"tower", noon + 22.5 * HOUR, true},
        {"ordinary", noon + 1.5 * HOUR, true},
    };
    for (const auto& [location, at, mayEnter] : cases)
        EXPECT_EQ(model.canEnterTimedLocationAt(location, at), mayEnter) << location << " at +" << (at - noon) / HOUR;
    EXPECT_TRUE(model.canEnterTimedLocation("marsh")) << "by the schedule, which still runs it";
}

TEST_F(TimedSchedule, AChangeThatIsPendingAtAReloadLeavesTheNewScheduleAlone)
{
    populate({event("fair", "tower", "2024-03-13T00:00:00", "2024-03-13T13:00:00")});
    skip(HOUR);
    // The same id now ends a day later. The change still pending from the old schedule must not
    // expire this new event.
    populate({event("fair", "tower", "2024-03-13T00:00:00", "2024-03-14T13:00:00")});
    letStatesChange();
    EXPECT_TRUE(model.getRunningTimedLocation("fair"));
}

} // namespace

} // namespace tarrowind
