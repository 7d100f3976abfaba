/*
 * Checks how the Scheduler runs tweens, delayed calls and nested schedulers when its time is moved
 * by hand. Nothing waits for real time: advanceTime() is given the seconds that pass, and the
 * state of the targets and the entries of log are compared afterwards. note() makes callbacks
 * bound to owner that write into log, so that the order and number of calls can be read from one
 * list.
 */
#include "engine/animation/Scheduler.h"
#include "engine/display/Quad.h"

#include <gmock/gmock.h>

namespace tarrowind {

using testing::ElementsAre;

class SchedulerTest : public testing::Test {
protected:
    Callback<> note(std::string text)
    {
        return {owner, [this, text] { log.push_back(text); }};
    }

    Scope owner;
    std::vector<std::string> log;
    std::shared_ptr<Scheduler> scheduler = make<Scheduler>();
    std::shared_ptr<Quad> quad = make<Quad>(10, 10);
};

// The delay ends at 0.5 s, so the tween starts from the x of 100.3 set meanwhile, not from 0. At 1
// s it is half way: x is 50.3, the scale from 1 to 2 is 1.5 and the counter from 0 to 8 is 4.
TEST_F(SchedulerTest, ATweenStartsFromTheValuesAtTheEndOfItsDelayAndEndsExactly)
{
    double counter = 0;
    scheduler->tween(*quad, 1,
                     {.x = 0.3,
                      .scale = 2,
                      .properties = {{counter, 8}},
                      .delay = 0.5,
                      .onStart = note("start"),
                      .onComplete = note("done")});
    scheduler->advanceTime(0.25);
    quad->setX(100.3);
    EXPECT_TRUE(log.empty());

    scheduler->advanceTime(0.75);
    EXPECT_DOUBLE_EQ(quad->x(), 50.3);
    EXPECT_EQ(quad->scaleY(), 1.5);
    EXPECT_EQ(counter, 4);

    // Thirty steps of 1/60 s make up the last half second only up to rounding, and 100.3 - 100 is
    // not quite 0.3 in doubles, so the exact comparison demands that the end value itself is set.
    for (int frame = 0; frame < 30; ++frame)
        scheduler->advanceTime(1.0 / 60);
    EXPECT_EQ(quad->x(), 0.3);
    EXPECT_THAT(log, ElementsAre("start", "done"));
    EXPECT_FALSE(scheduler->containsTweens(*quad));
}

TEST_F(SchedulerTest, RepeatsRestartOrReverseAndRestBetweenRuns)
{
    scheduler->tween(*quad, 1, {.x = 10, .repeatCount = 3, .onComplete = note("done")});
    scheduler->tween(*quad, 1, {.y = 10, .repeatCount = TweenOptions::ENDLESS, .repeatDelay = 1, .reverse = true});

    // The seconds add up to 0.5, 1.25, 2.25, 3.5 and 4.5. At 2.25 x is a quarter into its third
    // run, while y rested from 1 to 2 and is a quarter of the way back, at 7.5. At 3.5 x has
    // finished and y rests at 0.
    const std::pair<double, Point> steps[] = {
        {0.5, {5, 5}}, {0.75, {2.5, 10}}, {1, {2.5, 7.5}}, {1.25, {10, 0}}, {1, {10, 5}}};
    for (const auto& [seconds, position] : steps) {
        scheduler->advanceTime(seconds);
        EXPECT_EQ(quad->position(), position) << quad->x() << ", " << quad->y();
    }
    EXPECT_THAT(log, ElementsAre("done"));
}

TEST_F(SchedulerTest, TweensOfNoLengthCompleteAndNeverSpin)
{
    scheduler->tween(*quad, 0, {.alpha = 0, .onComplete = note("done")});
    // With no length and no end, this tween would hold an advance for ever if runs were started
    // until the time is used up.
    scheduler->tween(*quad, 0, {.repeatCount = TweenOptions::ENDLESS});
    EXPECT_TRUE(log.empty());
    scheduler->advanceTime(0);
    EXPECT_EQ(quad->alpha(), 0);
    EXPECT_THAT(log, ElementsAre("done"));
}

TEST_F(SchedulerTest, EasingsBendTheWay)
{
    // 0.875 is 1 - 0.5³ and 0.0625 is 0.5³ / 2, both points of cubic curves. The back easing
    // leaves the range from 0 to 1 at either end.
    EXPECT_EQ(ease(Easing::EaseOut, 0.5), 0.875);
    EXPECT_EQ(ease(Easing::EaseInOut, 0.25), 0.0625);
    EXPECT_LT(ease(Easing::EaseInOutBack, 0.2), 0);
    EXPECT_GT(ease(Easing::EaseInOutBack, 0.8), 1);
}

TEST_F(SchedulerTest, NothingCompletesOnceRemovedOrOrphaned)
{
    auto released = make<Quad>(1, 1);
    const auto disposed = make<Quad>(1, 1);
    for (auto* target : {quad.get(), released.get(), disposed.get()})
        scheduler->tween(*target, 1, {.x = 1, .onComplete = note("tween")});
    scheduler->remove(*scheduler->delayCall(1, note("removed")));
    scheduler->delayCall(1, note("withdrawn"))->dispose();
    scheduler->delayCall(*disposed, 1, [this] { log.emplace_back("orphan"); });

    scheduler->removeTweens(*quad);
    disposed->dispose();
    // The test gives up its reference and frees what was released before the advance, so that the
    // tween meets a target already gone.
    released = nullptr;
    freeReleased();
    scheduler->advanceTime(2);

    EXPECT_THAT(log, ElementsAre());
    EXPECT_EQ(quad->x(), 0);
}

TEST_F(SchedulerTest, RemovalByTargetTakesThatTargetsTweensAlone)
{
    const auto other = make<Quad>(1, 1);
    scheduler->tween(*quad, 1, {.x = 10});
    const auto taken = scheduler->tween(*quad, 1, {.y = 10});
    scheduler->tween(*other, 1, {.x = 10, .onComplete = note("other")});
    // One tween is taken out by itself, so the other one of the same target must still be found.
    scheduler->remove(*taken);
    EXPECT_TRUE(scheduler->containsTweens(*quad));

    scheduler->removeTweens(*quad);
    EXPECT_FALSE(scheduler->containsTweens(*quad));
    EXPECT_TRUE(scheduler->containsTweens(*other));
    scheduler->tween(*quad, 1, {.alpha = 0});
    scheduler->advanceTime(1);
    EXPECT_EQ(quad->position(), Point(0, 0));
    EXPECT_EQ(quad->alpha(), 0);
    EXPECT_EQ(other->x(), 10);
    EXPECT_THAT(log, ElementsAre("other"));

    // Those that ran their course are gone from the index too; a purge takes the rest.
    scheduler->tween(*other, 1, {.y = 10});
    EXPECT_TRUE(scheduler->containsTweens(*other));
    scheduler->purge();
    EXPECT_FALSE(scheduler->containsTweens(*other));
    scheduler->removeTweens(*other);
}

// The inner tween moves x by 1 each second, so x counts the advances of inner: one in the first
// second, although it was added twice and once more during the call. The call added with a delay
// of 0 waits for the next advance, and the purged one, due in the same advance, no longer runs.
TEST_F(SchedulerTest, ChangesDuringAnAdvanceRunNothingTwiceOrEarly)
{
    const auto inner = make<Scheduler>();
    inner->tween(*quad, 10, {.x = 10});
    scheduler->add(*inner);
    scheduler->add(*inner);
    scheduler->delayCall(owner, 1, [&] {
        scheduler->purge();
        scheduler->add(*inner);
        scheduler->delayCall(0, note("added"));
    });
    scheduler->delayCall(1, note("purged"));

    scheduler->advanceTime(1);
    EXPECT_EQ(quad->x(), 1);
    EXPECT_THAT(log, ElementsAre());

    scheduler->advanceTime(1);
    scheduler->remove(*inner);
    scheduler->advanceTime(1);
    EXPECT_EQ(quad->x(), 2);
    EXPECT_THAT(log, ElementsAre("added"));
}

TEST_F(SchedulerTest, ACallThatThrowsHoldsUpNoOtherAndIsNotRepeated)
{
    scheduler->delayCall(owner, 0, [] { throw std::runtime_error("broken"); });
    scheduler->delayCall(0, note("next"));
    // The exception comes out of advanceTime() only after the call behind it has run; the second
    // advance shows that the broken call was dropped.
    EXPECT_THROW(scheduler->advanceTime(1), std::runtime_error);
    EXPECT_THAT(log, ElementsAre("next"));
    EXPECT_NO_THROW(scheduler->advanceTime(1));
}

} // namespace tarrowind
