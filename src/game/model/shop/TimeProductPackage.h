#pragma once

#include "base/Object.h"
#include "base/Signal.h"
#include "game/model/shop/IShopProduct.h"
#include "platform/Timers.h"

namespace tarrowind {

/// A running package of unlimited stamina or free quick combats.
class TimeProductPackage : public Object {
public:
    TimeProductPackage(std::shared_ptr<const IShopProduct> product, double expiryTime);

    Signal<> onTimeTick;
    /// Once. The player has already dropped the package when other listeners hear it.
    Signal<proto::ProductType> timeUpSignal;

    const IShopProduct& shopProduct() const { return *_product; }
    /// Milliseconds.
    double timeRemaining() const;
    /// Milliseconds since 1970 on the server's clock.
    double expiryTime() const { return _targetTime; }
    /// Keeps the time that is left when the clock is set back by so many milliseconds.
    void followClockSetBack(double milliseconds) { _targetTime -= milliseconds; }
    /// Ends now, as its next tick would, when its end has come since the last.
    void endIfDue();

protected:
    void onDispose() override;

private:
    static constexpr double TICK_INTERVAL = 1000;

    void tick();

    std::shared_ptr<const IShopProduct> _product;
    double _targetTime;
    Timeout _timer;
};

} // namespace tarrowind
