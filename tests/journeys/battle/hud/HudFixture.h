#pragma once

#include "journeys/battle/BattleFixture.h"

namespace tarrowind {

/// Battles in which nobody attacks unless the test says so.
struct HudFixture : BattleFixture {
    static proto::CharacterCardTO idle(const std::string& refId, int skillTurns = 1000)
    {
        return fighter(refId, {.health = 1000, .speed = NEVER, .skillTurns = skillTurns});
    }

    /// Where a finger finds the fighter.
    static Point bodyOf(const Character& fighter) { return fighter.graphic()->localToGlobal({0, -100}); }
};

} // namespace tarrowind
