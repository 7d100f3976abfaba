#pragma once

#include "game/features/battle/tarot/BaseTarotService.h"

namespace tarrowind {

/// Only shows itself as the battle begins: the server has dealt her rewards already.
class EmpressTarotService final : public BaseTarotService {
public:
    /// Seconds after which her activation is surely over.
    static constexpr double ANIM_DURATION = 4;

private:
    static constexpr double INIT_DELAY = 1;

    void prepare() override
    {
        if (usedByAI())
            return;
        reportUse();
        showActivation(INIT_DELAY);
    }

    void onTarotEffectAnimationComplete() override { dispatchCompleteSignal(); }
};

} // namespace tarrowind
