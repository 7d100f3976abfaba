/*
 * Holds the scheduler behind the game's clock in a global, and builds the shake on top of it.
 */
#include "game/utils/AnimationClockController.h"

#include "base/Random.h"
#include "engine/display/DisplayObject.h"
#include "game/core/Globals.h"
#include "platform/Platform.h"

#include <algorithm>

namespace tarrowind {

namespace {

struct GameAnimationClock {
    std::shared_ptr<Scheduler> scheduler = make<Scheduler>();
};

double shakeOffset()
{
    // Maps 0 to -8, 0.5 to 0.5 and values near 1 to just under 9.
    return 1 + Platform::current().random().next() * 17 - 9;
}

} // namespace

Scheduler& AnimationClockController::clock()
{
    return *global<GameAnimationClock>().scheduler;
}

void AnimationClockController::shakeAnimation(DisplayObject& object, int repeatCount)
{
    constexpr double JOLT_TIME = 0.1;
    // Kept by value, because the object has moved by the time the callback puts it back.
    const Point home = object.position();
    const double down = shakeOffset();
    const double across = shakeOffset();
    animate(object, JOLT_TIME,
            {.x = home.x + across,
             .y = home.y + down,
             .delay = JOLT_TIME,
             .easing = Easing::EaseInOut,
             .repeatCount = std::max(1, repeatCount - 1),
             .onComplete = {object, [&object, home] { object.setPosition(home); }}});
}

} // namespace tarrowind
