#pragma once

#include "game/features/battle/tarot/BaseTarotService.h"

namespace tarrowind {

/// Sacrifices a whole side to one of its fighters, who grows with their number and their health.
class StrengthTarotService final : public BaseTarotService {
    static constexpr double INIT_DELAY = 1;

    void prepare() override;
    void activate() override;
    void act() override;

    void onTargetSelected(Character& target);
    void sacrificeTo(Character& selectedPlayer);

    /// The chosen one's new health, as a share of its maximum.
    double _healthBoost = 0;
    /// Gives the factor on its attack and defence.
    std::shared_ptr<rules::FormulaExpression> _formula;
};

} // namespace tarrowind
