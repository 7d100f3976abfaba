#pragma once

#include "base/Event.h"

namespace tarrowind {

/// How far a battle's assets have loaded.
struct BattleLoadEvent : Event {
    static constexpr EventType<BattleLoadEvent> LOADING_PROGRESS{"BattleLoadEvent.LOADING_PROGRESS"};

    BattleLoadEvent(EventType<BattleLoadEvent> type, double loadingProgress)
        : Event(type), loadingProgress(loadingProgress)
    {
    }

    /// From 0 to exactly 1.
    double loadingProgress;
};

} // namespace tarrowind
