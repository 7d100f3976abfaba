/*
 * Gives UI tests an 800 by 600 stage and a finger whose touches take real frames of the platform's
 * loop. The gestures build on each other: touch() queues one phase and runs a frame, tap() and
 * pull() are made of touches, and swipe() and drag() differ only in the pause before the finger
 * lifts. Tests note events in a shared log and compare it as a whole, which checks order and
 * number at once.
 */
#pragma once

#include "engine/display/DisplayEngine.h"
#include "engine/display/Quad.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutQueue.h"
#include "engine/ui/controls/Button.h"
#include "platform/Loop.h"
#include "platform/Platform.h"

#include <gmock/gmock.h>

#include <ostream>

namespace tarrowind {

/// A running stage, with a finger.
class UiFixture : public testing::Test {
protected:
    using Log = std::vector<std::string>;

    // Passing NaN for a side leaves it to the layout.
    static std::shared_ptr<LayoutGroup> box(double width, double height, Layout layout = {})
    {
        auto group = make<LayoutGroup>(std::move(layout));
        group->setSize(width, height);
        return group;
    }

    static std::shared_ptr<Button> button(double width, double height)
    {
        // The button gets no size of its own and takes that of its skin.
        auto made = make<Button>();
        made->setDefaultSkin(make<Quad>(width, height));
        return made;
    }

    /// Its box on the stage, in a form that prints well.
    static std::array<double, 4> onStage(const DisplayObject& object)
    {
        const Rect rect = object.boundsIn(nullptr);
        // Rounds to thousandths, so that expected boxes can be compared exactly despite small
        // floating-point errors.
        const auto tidy = [](double value) { return roundHalfUp(value * 1000) / 1000; };
        return {tidy(rect.x), tidy(rect.y), tidy(rect.width), tidy(rect.height)};
    }

    static std::array<double, 4> at(double x, double y, double width, double height) { return {x, y, width, height}; }

    void frames(int count = 1) { platform.loop().runFrames(count); }
    void seconds(double time) { platform.loop().runFor(time * 1000); }

    void touch(TouchPhase phase, Point position, int id = 0)
    {
        // Without a frame after each phase, a press and its release would arrive together.
        display.touches().enqueue(id, phase, position);
        frames();
    }

    void tap(Point position)
    {
        touch(TouchPhase::Began, position);
        touch(TouchPhase::Ended, position);
    }

    void tap(const DisplayObject& object) { tap(object.boundsIn(nullptr).center()); }

    /// Leaves the finger down.
    void pull(Point from, Point to, int steps = 5)
    {
        touch(TouchPhase::Began, from);
        // The factor 1.0 avoids an integer division, which would give 0 for every step but the
        // last. From y = 175 to 75 the stops are 155, 135, 115, 95 and 75.
        for (int step = 1; step <= steps; ++step)
            touch(TouchPhase::Moved, from + (to - from) * (1.0 * step / steps));
    }

    void swipe(Point from, Point to)
    {
        // The finger lifts right after the last move, while it still has speed.
        pull(from, to);
        touch(TouchPhase::Ended, to);
    }

    /// The finger rests before it lifts, so nothing is thrown.
    void drag(Point from, Point to)
    {
        pull(from, to);
        seconds(0.2);
        touch(TouchPhase::Ended, to);
    }

    template <class... Args>
    void logAs(Signal<Args...>& signal, std::string entry)
    {
        // The handler takes no arguments, so it fits signals of any kind.
        signal.add(scope, [this, entry] { log.push_back(entry); });
    }

    // Empties the log, so that the next check sees only what came after this one.
    Log takeLog() { return std::exchange(log, {}); }

    // A result of 0 means that the UI has come to rest and no longer asks to be drawn.
    std::size_t drawsInOneSecond()
    {
        const std::size_t before = LayoutQueue::drawCount();
        seconds(1);
        return LayoutQueue::drawCount() - before;
    }

    // Members are destroyed in reverse order, so the log outlives the display and the scope that
    // its writers are tied to.
    Log log;
    Platform platform;
    DisplayEngine display{platform, {800, 600}};
    Stage& stage = display.stage();
    Scope scope;
};

} // namespace tarrowind
