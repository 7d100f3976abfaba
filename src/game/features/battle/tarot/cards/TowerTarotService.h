#pragma once

#include "game/features/battle/tarot/BaseTarotService.h"

namespace tarrowind {

/// Waits for the other side to play its card, voids it, and strikes one of that side's fighters.
class TowerTarotService final : public BaseTarotService {
    static constexpr double INIT_DELAY = 2;

    void prepare() override;
    void activate() override;
    void act() override;

    void awaitPlayersCard();
    void awaitEnemiesCard();
    void onPlayerTarotClicked();
    void onNPCTarotEffectComplete();
    void punish(Character& toPunish);

    double _punishDamage = 0;
};

} // namespace tarrowind
