#pragma once

#include "game/features/battle/battlestate/BattleStateBase.h"

namespace tarrowind {

/// The background scrolls on while the team walks to its new places.
class BattleTransitionState final : public BattleStateBase {
public:
    void advanceTime(double seconds) override;

private:
    static double scrollSpeed(double x, double start, double target);
    void scrollTo(double x);
    bool isEveryoneHome() const;
    void arrive();
    void startLayer();
    void resume();
};

} // namespace tarrowind
