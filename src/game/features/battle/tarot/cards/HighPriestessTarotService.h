#pragma once

#include "game/features/battle/tarot/BaseTarotService.h"

namespace tarrowind {

/// Makes all of its side's skills ready at once, and changes the length of their next cooldown.
class HighPriestessTarotService final : public BaseTarotService {
    static constexpr double INIT_DELAY = 1;

    void prepare() override;
    void activate() override;
    void act() override;
    void onDispose() override;

    Characters _skillCharacters;
    double _nextCooldownMultiplier = 1;
};

} // namespace tarrowind
