#pragma once

#include "game/ui/SpriteBase.h"
#include "platform/Timers.h"

namespace tarrowind {

/// The time left until the next UTC midnight, when tomorrow's reward can be claimed; behind the last claim, until the
/// midnight after it.
class NextDayRewardTimer : public SpriteBase {
public:
    NextDayRewardTimer();

    /// Once, when the countdown reaches zero. The tile becomes claimable through the availability check, not this.
    Signal<> countdownComplete;

protected:
    void onInitialize() override;
    void onArrival() override;
    void onDeparture() override;
    void onDispose() override;

private:
    void tick();

    double _resetTime = 0;
    std::shared_ptr<Label> _timeLeft;
    Timer _timer{1000};
    bool _isComplete = false;
};

} // namespace tarrowind
