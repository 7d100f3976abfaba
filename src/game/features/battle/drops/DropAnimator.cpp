/*
 * Moves one reward piece by a simple frame-by-frame simulation until it comes to rest, and then
 * lets tweens carry it into the bag. After its delay, start() joins the scheduler, which drives
 * advanceTime(). Once a bounce is weak enough, settle() leaves the scheduler and starts the
 * flight, the swelling of the bag and the countdown to disposal together.
 */
#include "game/features/battle/drops/DropAnimator.h"

#include "engine/animation/Scheduler.h"
#include "engine/display/Container.h"
#include "game/utils/MathUtil.h"

namespace tarrowind {

void DropAnimator::start(std::shared_ptr<DisplayObject> image, int groundLevel, std::shared_ptr<DisplayObject> bag,
                         Container& layer, double delay, int amount)
{
    constexpr double SINGLE_PIECE_SCALE = 0.7;

    _image = std::move(image);
    _bag = std::move(bag);
    _groundLevel = groundLevel;
    _amount = amount;
    // Thrown to the left and almost level. As y grows downwards, gravity is added to it.
    _velocity = {-MathUtil::rndNumber(5, 8), MathUtil::rndNumber(0.1, 0.3)};

    _image->alignPivot();
    if (amount == 1)
        _image->setScale(SINGLE_PIECE_SCALE);
    mainScheduler().delayCall(*this, delay, [this, &layer] {
        mainScheduler().add(*this);
        layer.addChildAt(_image, 0);
    });
}

// The forces act once a frame whatever its length; only the displacement follows the time.
void DropAnimator::advanceTime(double seconds)
{
    constexpr double GRAVITY = 1;
    constexpr double BOUNCINESS = 0.8;
    constexpr double SPIN_DAMPING = 0.98;
    constexpr double RESTING_SPEED_SQUARED = 14;
    constexpr double FRAME_RATE = 60;

    _velocity = Point{_velocity.x, _velocity.y + GRAVITY} * DAMPING;
    // Tests the next position before moving: a fall of 10 turns into a rise of 8.
    if (_image->y() + _velocity.y >= _groundLevel) {
        _velocity.y *= -BOUNCINESS;
        // A velocity of 2 across and 3 up gives 4 + 9 = 13, which counts as rest.
        if (_velocity.x * _velocity.x + _velocity.y * _velocity.y < RESTING_SPEED_SQUARED) {
            settle();
            return;
        }
    }
    _angularVelocity *= SPIN_DAMPING;
    _image->setRotation(_image->rotation() + _angularVelocity);
    // The factor is 1 at 60 frames a second and 2 at 30.
    _image->setPosition(_image->position() + _velocity * (FRAME_RATE * seconds));
}

void DropAnimator::settle()
{
    auto& scheduler = mainScheduler();
    scheduler.remove(*this);
    _image->setY(_groundLevel);
    scheduler.tween(*_image, MathUtil::rndNumber(0.4, 0.7), {.x = _bag->x(), .y = _bag->y(), .scale = 0.4});
    scheduler.tween(*_image, 0.3, {.alpha = 0, .delay = 0.5});
    swellBag();
    // By then the tweens are over, the last of them at 0.9 + 0.4 = 1.3 seconds.
    scheduler.delayCall(*this, 1.8, [this] { dispose(); });
}

void DropAnimator::swellBag()
{
    auto& scheduler = mainScheduler();
    scheduler.tween(*_bag, 0.5, {.scale = 1, .alpha = 1});
    // The amount is reported at 0.9 seconds, after the piece has faded out at 0.8.
    scheduler.tween(*_bag, 0.4,
                    {.scale = 1.4, .delay = 0.5, .onComplete = {*this, [this] { finished.dispatch(_amount); }}});
    scheduler.tween(*_bag, 0.4, {.scale = 1, .delay = 0.9});
}

void DropAnimator::onDispose()
{
    if (_image)
        _image->removeFromParent(true);
}

} // namespace tarrowind
