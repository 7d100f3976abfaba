#pragma once

#include "game/features/battle/tarot/BaseTarotService.h"

namespace tarrowind {

/// Heals its side's most wounded fighter, or misfires and heals one of the other side.
class FoolTarotService final : public BaseTarotService {
    static constexpr double INIT_DELAY = 1;

    void prepare() override;
    void activate() override;
    void act() override;
    void onDispose() override;

    /// Of equals, the last.
    std::shared_ptr<Character> mostWoundedAlly() const;

    std::shared_ptr<Character> _affectedPlayer;
    /// A share of the maximum health.
    double _heal = 0;
    /// A chance.
    double _misfire = 0;
};

} // namespace tarrowind
