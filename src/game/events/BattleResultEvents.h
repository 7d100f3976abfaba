#pragma once

#include "base/Event.h"

#include <string>

namespace tarrowind {

// What the player chooses on the scenes that follow a battle.

/// The victory scene has been closed.
struct ExitBattleEvent : Event {
    static constexpr EventType<ExitBattleEvent> TYPE{"ExitBattleEvent.TYPE"};

    explicit ExitBattleEvent(bool wasQuickCombat) : Event(TYPE), wasQuickCombat(wasQuickCombat) {}

    bool wasQuickCombat;
};

/// The player wants the same battle again, and may lack the stamina.
struct BattleCheckCurrencyEvent : Event {
    static constexpr EventType<BattleCheckCurrencyEvent> TYPE{"BattleCheckCurrencyEvent.TYPE"};

    BattleCheckCurrencyEvent() : Event(TYPE) {}
};

/// The stamina is there: the battle is fought again.
struct RepeatBattleEvent : Event {
    static constexpr EventType<RepeatBattleEvent> TYPE{"RepeatBattleEvent.TYPE"};

    RepeatBattleEvent() : Event(TYPE) {}
};

/// The two ways out of a PvP end scene.
struct BattlePvPEndSceneEvent : Event {
    using Type = EventType<BattlePvPEndSceneEvent>;
    static constexpr Type GO_TO_WORLD_MAP{"BattlePvPCompleteSceneConfirmEvent.GO_TO_WORLD_MAP"};
    static constexpr Type TRY_AGAIN{"BattlePvPCompleteSceneConfirmEvent.TRY_AGAIN"};

    explicit BattlePvPEndSceneEvent(Type type, bool bubbles = false, std::string locationID = {})
        : Event(type, bubbles), locationID(std::move(locationID))
    {
    }

    /// Where to try again.
    std::string locationID;
};

} // namespace tarrowind
