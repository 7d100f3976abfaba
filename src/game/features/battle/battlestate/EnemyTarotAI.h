#pragma once

#include "game/features/battle/Characters.h"

#include <string_view>

namespace tarrowind {

/// Decides when the enemies use their tarot card.
class EnemyTarotAI {
public:
    /// Each call is a fresh chance.
    bool wantsToUse(std::string_view tarotId, const Characters& enemies);

private:
    bool wantsHighPriestess();

    /// Calls since that card was last used, in whichever battle.
    int _highPriestessTickCount = 0;
};

} // namespace tarrowind
