#pragma once

#include "engine/animation/Scheduler.h"

namespace tarrowind {

class DisplayObject;

/// The game's own animation clock. It hangs on the main one and can be taken off it, which freezes the
/// battle and the map while popups go on. It starts detached. Times are seconds.
struct AnimationClockController {
    static Scheduler& clock();

    static std::shared_ptr<Tween> animate(Object& target, double duration, TweenOptions options)
    {
        return clock().tween(target, duration, std::move(options));
    }
    static void removeAnimations(const Object& target) { clock().removeTweens(target); }

    template <class T, class F>
    static std::shared_ptr<DelayedCall> delayCall(T& owner, double delay, F function)
    {
        return clock().delayCall(owner, delay, std::move(function));
    }

    template <class T>
    static void add(T& animatable)
    {
        clock().add(animatable);
    }
    static void remove(const Animatable& animatable) { clock().remove(animatable); }
    static bool contains(const Animatable& animatable) { return clock().contains(animatable); }

    /// Not counted: one `resume()` undoes any number of pauses.
    static void pause() { mainScheduler().remove(clock()); }
    static void resume() { mainScheduler().add(clock()); }
    static void purge() { clock().purge(); }

    /// Jolts the object `repeatCount - 1` times, then puts it back.
    static void shakeAnimation(DisplayObject& object, int repeatCount);
};

} // namespace tarrowind
