/*
 * Feeds queued touches to a processor on a real stage and checks which objects hear of them, in
 * which phases and in how many events. Positions are queued with enqueue, and nothing is delivered
 * until advanceTime runs. The watchers record one list of phases for each event, so both the
 * grouping and the order are compared.
 */
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/display/TouchProcessor.h"

#include <gmock/gmock.h>

namespace tarrowind {
namespace {

class Touches : public testing::Test {
protected:
    using Phases = std::vector<TouchPhase>;
    using enum TouchPhase;

    // The quads lie side by side: left covers x from 0 to 100, right from 100 to 200, and the rest
    // is bare stage.
    Touches() { right->setX(100); }

    /// Notes the phases of the touches on the object, event by event.
    void watch(DisplayObject& object, std::vector<Phases>& seen)
    {
        // An entry is added before the touches are read, so an event without touches on the object
        // shows up as an empty list. The object and the list are held by reference and must
        // outlive the subscription.
        object.addEventListener(TouchEvent::TOUCH, scope, [&object, &seen](const TouchEvent& event) {
            seen.emplace_back();
            for (const Touch& touch : event.getTouches(object))
                seen.back().push_back(touch.phase);
        });
    }

    void send(int id, TouchPhase phase, Point position)
    {
        touches.enqueue(id, phase, position);
        touches.advanceTime(0.01);
    }

    // The quads and the processor are initialised from the stage, so it has to be declared first.
    std::shared_ptr<Stage> stage = make<Stage>(400, 300);
    std::shared_ptr<Quad> left = stage->addChild(make<Quad>(100, 100));
    std::shared_ptr<Quad> right = stage->addChild(make<Quad>(100, 100));
    TouchProcessor touches{*stage};
    std::vector<Phases> onLeft;
    std::vector<Phases> onStage;
    Scope scope;
};

TEST_F(Touches, FingersStayWithTheirObjectsAndEachChangeIsHeardOnce)
{
    watch(*left, onLeft);
    watch(*stage, onStage);

    touches.enqueue(1, Began, {10, 10});
    touches.enqueue(2, Began, {300, 200});
    // The finger is over the right quad now, but its touch still belongs to the left one, where it
    // began. The Moved after Ended has no touch to continue and is dropped.
    touches.enqueue(1, Moved, {150, 10});
    touches.enqueue(1, Ended, {150, 10});
    touches.enqueue(1, Moved, {10, 10});
    touches.advanceTime(0.01);

    EXPECT_EQ(onLeft, (std::vector<Phases>{{Began}, {Moved}, {Ended}}));
    EXPECT_EQ(onStage, (std::vector<Phases>{{Began}, {Stationary, Began}, {Moved, Stationary}, {Ended, Stationary}}));
}

TEST_F(Touches, AnObjectHearsThatTheMouseHasLeftIt)
{
    watch(*left, onLeft);
    watch(*stage, onStage);

    send(0, Hover, {10, 10});
    send(0, Hover, {110, 10});

    // The second event reaches the left quad with no touch on it, which is how it learns that the
    // pointer has gone.
    EXPECT_EQ(onLeft, (std::vector<Phases>{{Hover}, {}}));
    EXPECT_EQ(onStage, (std::vector<Phases>{{Hover}, {Hover}}));
}

TEST_F(Touches, TheStageHearsTheEndOfATouchWhoseObjectIsGone)
{
    send(0, Began, {10, 10});
    left->removeFromParent(true);
    // Watching starts after Began, so the stage's list holds the end alone.
    watch(*stage, onStage);

    send(0, Ended, {10, 10});

    EXPECT_EQ(onStage, (std::vector<Phases>{{Ended}}));
}

TEST_F(Touches, QuickTapsAreCountedAndACancelledTouchEndsOffItsObject)
{
    Touch last;
    left->addEventListener(TouchEvent::TOUCH, scope, [&](const TouchEvent& event) { last = event.touches.at(0); });

    send(0, Began, {10, 10});
    send(0, Ended, {10, 10});
    // Two pixels away and a few hundredths of a second later still counts as the same place and
    // time.
    send(0, Began, {12, 10});
    EXPECT_EQ(last.tapCount, 2);

    // Delivers the end at once, without advanceTime, and at a position where not even the stage is
    // hit.
    touches.cancelTouches();
    EXPECT_EQ(last.phase, Ended);
    EXPECT_EQ(stage->hitTest(last.position), nullptr);

    touches.advanceTime(1);
    send(0, Began, {12, 10});
    EXPECT_EQ(last.tapCount, 1);
}

} // namespace
} // namespace tarrowind
