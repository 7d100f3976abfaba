/*
 * Declares the state between two layers, which ends when a minimum time has passed and the enemies
 * are loaded.
 */
#pragma once

#include "game/features/battle/battlestate/BattleStateBase.h"

namespace tarrowind {

/// The team recovers while the next enemies load.
class BattleStatePhaseLoading final : public BattleStateBase {
public:
    void onEnterState(const BattleStateExtra& extra) override;
    void advanceTime(double seconds) override;

private:
    static constexpr double MIN_TIME = 2.3;
    // Seconds between the end of loading and the switch when another state has taken over.
    static constexpr double DELAY_AFTER_DIALOGUE = 3;

    static void refillHealth(Character& fighter);
    static void reviveIfFallen(Character& fighter);
    void loadEnemies();
    void onLoadComplete();
    void switchLayer();

    double _timeSpentInState = 0;
    // Set by the load callback and read by advanceTime(), so it must be cleared on each entry.
    bool _loadingDone = false;
};

} // namespace tarrowind
