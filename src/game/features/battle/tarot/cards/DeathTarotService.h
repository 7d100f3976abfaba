#pragma once

#include "game/features/battle/tarot/BaseTarotService.h"

namespace tarrowind {

/// Brings a fallen fighter back stronger, at the cost of the weakest living one's health.
class DeathTarotService final : public BaseTarotService {
    static constexpr double INIT_DELAY = 1;

    void prepare() override;
    void activate() override;
    void act() override;

    void onTargetSelected(Character& target);

    /// The target's new health, as a share of its maximum.
    double _revive = 0;
    double _boost = 0;
    /// The payer's loss, as a share of its maximum.
    double _damage = 0;
};

} // namespace tarrowind
