/*
 * Counts a package down on a repeating timer and announces its end, measuring the time left
 * against the server's clock at each tick.
 */
#include "game/model/shop/TimeProductPackage.h"

#include "game/clocks/GameClock.h"

namespace tarrowind {

TimeProductPackage::TimeProductPackage(std::shared_ptr<const IShopProduct> product, double expiryTime)
    : _product(std::move(product)), _targetTime(expiryTime),
      _timer(setInterval(*this, TICK_INTERVAL, &TimeProductPackage::tick))
{
}

double TimeProductPackage::timeRemaining() const
{
    return _targetTime - GameClock::instance().serverTime();
}

void TimeProductPackage::endIfDue()
{
    if (_timer.isPending() && timeRemaining() <= 0)
        tick();
}

void TimeProductPackage::onDispose()
{
    onTimeTick.removeAll();
    timeUpSignal.removeAll();
}

void TimeProductPackage::tick()
{
    onTimeTick.dispatch();
    if (timeRemaining() <= 0) {
        // Cancelled before the signal goes out, so a listener that calls endIfDue finds no pending
        // timer and cannot announce the end twice.
        _timer.cancel();
        timeUpSignal.dispatch(_product->productType());
    }
}

} // namespace tarrowind
