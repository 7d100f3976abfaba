#pragma once

#include "game/features/battle/tarot/BaseTarotService.h"

namespace tarrowind {

/// Raises its side's gesture bonuses to a power, from the start of the battle.
class MagicianTarotService final : public BaseTarotService {
    static constexpr double INIT_DELAY = 1;

    void prepare() override;
    void act() override;
    void onDispose() override;

    void empower();

    Characters _skillCharacters;
    double _power = 1;
};

} // namespace tarrowind
