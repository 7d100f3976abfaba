#pragma once

#include "game/features/battle/battlestate/BattleStateBase.h"

/// The states that end a battle or a PvP layer.
namespace tarrowind {

/// Base of the states in which one side celebrates before the loop stops.
class CelebrationState : public BattleStateBase {
public:
    void advanceTime(double seconds) final;

protected:
    /// Those who are in the middle of an attack finish it instead.
    void celebrate(const Characters& winners, double seconds);
    virtual void onCelebrationOver() = 0;

private:
    double _victoryCelebrationTimeLeft = 0;
};

/// The last layer is cleared.
class BattleVictoryState final : public CelebrationState {
public:
    void onEnterState(const BattleStateExtra& extra) override;

private:
    static constexpr double CELEBRATION_TIME = 5;

    void onCelebrationOver() override;
};

/// A PvP layer before the last is cleared: the player may stop and hold it.
class BattlePVPProtectState final : public CelebrationState {
public:
    void onEnterState(const BattleStateExtra& extra) override;

private:
    static constexpr double CELEBRATION_TIME = 3;

    void onCelebrationOver() override;
    void fightOn();

    bool _canProtect = false;
};

/// The player has left from the pause bar.
class BattleExitState final : public BattleStateBase {
public:
    void onEnterState(const BattleStateExtra& extra) override;
};

} // namespace tarrowind
