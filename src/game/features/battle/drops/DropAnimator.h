#pragma once

#include "base/Object.h"
#include "base/Signal.h"
#include "engine/animation/Animatable.h"
#include "engine/display/Geometry.h"

namespace tarrowind {

class Container;
class DisplayObject;

/// Throws one piece of a reward out of a fallen enemy, bounces it to rest and flies it into the bag.
class DropAnimator final : public Object, public Animatable {
public:
    static constexpr double DAMPING = 0.96;

    /// With the piece's amount, when the bag has taken it. Later the animator disposes itself.
    Signal<int> finished;

    /// The image stands at its starting point. The layer must outlive the animator, or dispose it.
    void start(std::shared_ptr<DisplayObject> image, int groundLevel, std::shared_ptr<DisplayObject> bag,
               Container& layer, double delay, int amount);

    void advanceTime(double seconds) override;

private:
    void settle();
    void swellBag();
    void onDispose() override;

    std::shared_ptr<DisplayObject> _image;
    std::shared_ptr<DisplayObject> _bag;
    int _groundLevel = 0;
    int _amount = 0;
    // Both per frame.
    Point _velocity;
    double _angularVelocity = -0.02;
};

} // namespace tarrowind
