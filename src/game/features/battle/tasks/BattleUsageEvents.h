#pragma once

#include "game/core/EventTracker.h"

namespace tarrowind {

/// The usage events of a battle's road, which share most of their parameters.
struct BattleUsageEvents {
    static void logEnter(const std::string& locationId);
    static void logExit(const std::string& locationId, bool isWin);
    static void logRestart(const std::string& locationId);
};

} // namespace tarrowind
