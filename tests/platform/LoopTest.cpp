/*
 * Drives the loop and what hangs on it: posted calls, timers, frames, workers, stop signals, the
 * lifecycle and event sources. Most tests use the fixture, whose clock is virtual, so they can
 * name the exact millisecond of an event. Listeners write to the shared log, where errors that
 * nobody caught also appear as "uncaught ...", and the order of its entries is what gets checked.
 * The last tests run in real time, where sources are polled and work comes back from real threads.
 */
#include "base/Object.h"
#include "platform/Lifecycle.h"
#include "platform/PlatformFixture.h"
#include "platform/StopSignals.h"
#include "platform/Timers.h"
#include "platform/Workers.h"

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <future>
#include <thread>

namespace tarrowind {

using LoopTest = PlatformFixture;

TEST_F(LoopTest, AListenerMayReleaseItsOwnerClearItsSignalAndThrow)
{
    struct View : Object {
        Signal<> tapped;
        // Text on the heap, so that reading it after the view is freed would touch freed memory
        // and not just stale bytes in the object.
        std::string name = "a name that is too long to be stored inline";
    };
    const std::size_t objectsBefore = liveObjectCount();
    auto view = make<View>();
    // Takes away all that the running listener stands on: its owner, then its own place in the
    // signal. The view and the listener's captures must both live until it returns, since self and
    // name are still read for the throw.
    view->tapped.add(*view, [&view, self = view.get()] {
        view = nullptr;
        self->tapped.removeAll();
        throw std::runtime_error(self->name.substr(0, 6));
    });
    setTimeout(*view, 10, [&] { view->tapped.dispatch(); });
    // Due at the same millisecond as the timer before it, but its owner has been released by then,
    // so it must stay silent.
    setTimeout(*view, 10, note("a timer of the released view"));
    setTimeout(owner, 10, note("next"));

    loop.runFor(10);

    EXPECT_THAT(log, ElementsAre("uncaught a name", "next"));
    // The view is freed by the end of the turn even though its listener threw.
    EXPECT_EQ(liveObjectCount(), objectsBefore);
}

TEST_F(LoopTest, QuittingSkipsWhatIsLeftOfTheRound)
{
    callLater(owner, [this] { loop.quit(); });
    callLater(owner, note("after quitting"));
    loop.run();
    EXPECT_THAT(log, IsEmpty());
    // The second call is dropped and not put off: settling the loop afterwards does not bring it
    // back.
    loop.settle();
    EXPECT_THAT(log, IsEmpty());
}

// As when a stop signal comes while the game is still starting.
TEST_F(LoopTest, AQuitBeforeRunHoldsBackNoTurnAndEndsTheNextRunAtOnce)
{
    loop.quit();
    callLater(owner, note("posted"));
    loop.settle();
    setTimeout(owner, 10, note("timer"));
    // Neither settle() nor runUntil() heeds or uses up the waiting quit. It is still there for
    // run() below.
    EXPECT_TRUE(loop.runUntil([&] { return log.size() == 2; }));
    EXPECT_THAT(takeLog(), ElementsAre("posted", "timer"));

    // Unlike a call in a round that has begun, this one is kept: run() ends before it starts a
    // round, and the next run() delivers it.
    callLater(owner, note("after the quit"));
    loop.run();
    EXPECT_THAT(log, IsEmpty());
    // Only that run was ended.
    callLater(owner, [this] { loop.quit(); });
    loop.run();
    EXPECT_THAT(log, ElementsAre("after the quit"));
}

// In a process of their own, whose every thread leaves the stop signals to the watching one.
TEST(StopSignalsDeathTest, AStopSignalEndsTheLoopAndOneThatIsNotHeededEndsTheProcessASecondLater)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The signals are set up before the platform, because a new thread inherits the signal mask of
    // the one that makes it. The code 7 is reached only if the signal made run() return.
    EXPECT_EXIT(
        {
            StopSignals stopSignals;
            Platform platform;
            const StopSignals::Watching watching(stopSignals, platform.loop());
            kill(getpid(), SIGTERM);
            platform.loop().run();
            std::exit(7);
        },
        testing::ExitedWithCode(7), "");
    // No loop is being watched here, so nothing heeds the signal and the process has to be ended
    // from outside the sleeping thread. The code is 128 plus the signal's number, as shells report
    // it.
    EXPECT_EXIT(
        {
            const StopSignals stopSignals;
            kill(getpid(), SIGTERM);
            // A turn that holds the game thread far longer than the grace.
            std::this_thread::sleep_for(std::chrono::seconds(30));
            std::exit(0);
        },
        testing::ExitedWithCode(128 + SIGTERM), "");
    // A thread made before them, which does not leave the signals to the watching one.
    EXPECT_EXIT(
        {
            std::promise<void> ended;
            std::thread earlier([ended = ended.get_future()] { ended.wait(); });
            StopSignals stopSignals;
            Platform platform;
            const StopSignals::Watching watching(stopSignals, platform.loop());
            pthread_kill(earlier.native_handle(), SIGTERM);
            platform.loop().run();
            std::exit(7);
        },
        testing::ExitedWithCode(7), "");
}

TEST_F(LoopTest, GoesOnWhenTheErrorHandlerThrowsToo)
{
    // Neither value thrown here is a std::exception. The text of the first is still reported, and
    // the second must not stop the calls that follow.
    loop.uncaughtError.add(owner, [] { throw 2; });
    callLater(owner, [] { throw "one"; });
    callLater(owner, note("next"));
    loop.settle();
    EXPECT_THAT(log, ElementsAre("uncaught one", "next"));
}

TEST_F(LoopTest, TimersFireInOrderAndOnTheMillisecond)
{
    // Times below are counted from here, so the interval's ticks read as 40, 80 and so on.
    loop.runFrames(1);
    const double start = deviceTime();
    const Timeout late = setTimeout(owner, 80, note("80"));
    setInterval(owner, 40, [&] { log.push_back("tick " + std::to_string(int(deviceTime() - start))); });
    setTimeout(owner, 5, note("cancelled")).cancel();
    callLater(owner, note("posted"));
    EXPECT_THAT(log, IsEmpty());

    loop.runFor(79);
    EXPECT_THAT(takeLog(), ElementsAre("posted", "tick 40"));
    EXPECT_TRUE(late.isPending());
    // Both timers are due at 80, and the one set first fires first.
    loop.runFor(1);
    EXPECT_THAT(takeLog(), ElementsAre("80", "tick 80"));
    EXPECT_FALSE(late.isPending());

    // The clock jumps from 80 to 1080, past 25 ticks due from 120 on. They come as a single tick
    // at 1080. The next would be due at 1120, and the run stops at 1119.
    loop.skipTime(1000);
    loop.runFor(39);
    EXPECT_THAT(takeLog(), ElementsAre("tick 1080"));
}

TEST_F(LoopTest, ATimerCountsRestartsAndMayBeDestroyedByItsListener)
{
    // Ticks every 100 ms and completes after 2. The first tick comes at 100. The restart at 150
    // sets the count and the phase back, so ticks follow at 250 and 350, and the run up to 349
    // sees only the first of these.
    auto timer = std::make_unique<Timer>(100, 2);
    timer->tick.add(owner, note("tick"));
    timer->complete.add(owner, note("complete"));
    timer->start();
    loop.runFor(150);
    timer->restart();
    loop.runFor(199);
    EXPECT_THAT(takeLog(), ElementsAre("tick", "tick"));
    loop.runFor(1000);
    EXPECT_THAT(takeLog(), ElementsAre("tick", "complete"));

    // Destroys the timer inside its own tick, after the first listener has made its note. Neither
    // a second tick nor a completion may follow.
    timer->tick.add(owner, [&] { timer = nullptr; });
    timer->start();
    loop.runFor(1000);
    EXPECT_THAT(takeLog(), ElementsAre("tick"));
}

TEST_F(LoopTest, RunsSixtyFramesASecondAndStopsWhenAConditionHolds)
{
    std::vector<double> frames;
    loop.frame.add(owner, [&](double seconds) { frames.push_back(seconds); });
    loop.runFor(60'000);
    // One minute is 60 * 60 = 3600 frames. They are compared exactly, so each frame must get the
    // same step and not a measured one.
    EXPECT_EQ(frames, std::vector(3600, 1.0 / 60));

    setTimeout(owner, 25, note("done"));
    // The limit of 20 ms runs out 5 ms before the timer, so the answer is false. The second call
    // has no limit and gets there at 60,025.
    EXPECT_FALSE(loop.runUntil([&] { return !log.empty(); }, 20));
    EXPECT_TRUE(loop.runUntil([&] { return !log.empty(); }));
    EXPECT_NEAR(loop.now(), 60'025, 0.001);
}

TEST_F(LoopTest, VirtualTimeWaitsForWorkersAndKeepsTheirOrder)
{
    // Takes 30 ms of real time, far more than the virtual 1 ms of the timer below. The timer must
    // still come last, as virtual time stands still while work is under way.
    const auto slowly = [] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        return std::make_unique<std::string>("slow");
    };
    const auto failing = [] { throw std::runtime_error("bad file"); };
    Workers& workers = platform.workers();
    Scope gone;

    setTimeout(owner, 1, note("timer"));
    workers.run(owner, slowly, [&](std::unique_ptr<std::string>& text) { log.push_back(*text); });
    // An error goes to the handler given with the work. Without one, as in the next call, it is
    // reported as uncaught, and with its owner gone it is not reported at all.
    workers.run(owner, failing, note("done"), [&](const std::string& error) { log.push_back(error); });
    workers.run(owner, failing, note("done"));
    workers.run(gone, failing, note("done"));
    gone.reset();
    loop.runFor(1);

    EXPECT_THAT(log, ElementsAre("slow", "bad file", "uncaught bad file", "timer"));
}

TEST_F(LoopTest, CallsWaitInOrderWhileTheApplicationIsInactive)
{
    Lifecycle& lifecycle = platform.lifecycle();
    lifecycle.deactivated.add(owner, note("deactivated"));
    // Queues a call from within the activation itself. It must still come after those that were
    // already waiting.
    lifecycle.activated.add(owner, [&] { lifecycle.runWhenActive(owner, note("third")); });

    lifecycle.runWhenActive(owner, note("at once"));
    lifecycle.setActive(false);
    // Repeated on purpose: a state that does not change is not announced again.
    lifecycle.setActive(false);
    lifecycle.runWhenActive(owner, [] { throw std::runtime_error("first"); });
    lifecycle.runWhenActive(owner, note("second"));
    EXPECT_THAT(takeLog(), ElementsAre("at once", "deactivated"));

    // The waiting calls run inside setActive(), with no turn of the loop, and one that throws does
    // not hold up the rest.
    lifecycle.setActive(true);
    EXPECT_THAT(takeLog(), ElementsAre("uncaught first", "second", "third"));
}

/// A source whose news is a function, and which leaves the loop when it is freed.
struct NewsSource : Object, EventSource {
    NewsSource(Loop& loop, std::vector<std::string>& log, std::string name)
        : loop(loop), log(log), name(std::move(name))
    {
        loop.addSource(*this);
    }

    ~NewsSource() override
    {
        // The loop refers to this object without owning it, so it has to be taken out before its
        // memory goes.
        loop.removeSource(*this);
        log.push_back("free " + name);
    }

    bool poll() override
    {
        log.push_back("poll " + name);
        if (!news)
            return false;
        // The news is moved out first, so it is told once, and its function does not live in an
        // object that it may release. The lines after the turn still use this object, so a release
        // during the turn must not free it before poll() returns.
        loop.turn(std::exchange(news, nullptr));
        log.push_back(name + " after its news");
        return true;
    }

    Loop& loop;
    std::vector<std::string>& log;
    std::string name;
    std::function<void()> news;
};

TEST(RealLoop, NewsThatLetsGoOfSourcesFreesNoneUnderAPollAndAsksThemNoMore)
{
    // Declared first so that it outlives the sources, whose destructors write to it.
    std::vector<std::string> log;
    Platform platform(Settings{.timeMode = TimeMode::Real});
    Loop& loop = platform.loop();
    auto first = make<NewsSource>(loop, log, "first");
    auto second = make<NewsSource>(loop, log, "second");
    auto third = make<NewsSource>(loop, log, "third");
    // The first lets go of itself and of the second, and takes the third out of the loop.
    first->news = [&] {
        first = nullptr;
        second = nullptr;
        loop.removeSource(*third);
    };

    loop.runUntil([&] { return !first; });

    // Both released sources are freed only after the first one's poll is over. The second was
    // never polled, and neither was the third, which is alive but no longer in the loop.
    EXPECT_THAT(log, ElementsAre("poll first", "first after its news", "free first", "free second"));
    third->news = [&] { log.push_back("news of a source that left"); };
    loop.runFrames(2);
    EXPECT_EQ(log.size(), 4u);
}

TEST(RealLoop, DeliversWorkAndTimersUntilItQuits)
{
    Platform platform(Settings{.timeMode = TimeMode::Real});
    Scope owner;
    // Runs when the work is done and only then sets the timer, so the loop ends only if both the
    // worker's result and the timer are delivered.
    const auto quitSoon = [&] { setTimeout(owner, 20, [&] { platform.loop().quit(); }); };
    platform.workers().run(
        owner, [] {}, quitSoon);
    platform.loop().run();
    EXPECT_GE(monotonicTime(), 20);
}

} // namespace tarrowind
