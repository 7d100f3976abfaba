#pragma once

#include "base/Event.h"

/// The ways in which a battle ends. Each starts the chain that leaves it.
namespace tarrowind {

/// A location's last layer is cleared.
struct BattleVictoryEvent : Event {
    static constexpr EventType<BattleVictoryEvent> TYPE{"BattleVictoryEvent"};

    BattleVictoryEvent() : Event(TYPE) {}
};

/// The battle is lost, or was left from the pause bar.
struct BattleDefeatEvent : Event {
    static constexpr EventType<BattleDefeatEvent> TYPE{"BattleDefeatEvent"};

    explicit BattleDefeatEvent(bool isExit = false) : Event(TYPE), isExit(isExit) {}

    bool isExit;
};

/// The player takes the PvP layer just cleared.
struct PVPWinEvent : Event {
    static constexpr EventType<PVPWinEvent> TYPE{"PVPQuitCommand.TYPE"};

    PVPWinEvent() : Event(TYPE) {}
};

} // namespace tarrowind
