#pragma once

#include "game/features/battle/tarot/BaseTarotService.h"

namespace tarrowind {

/// For a while whoever falls, on either side, rises again. When it sets, all that it raised fall.
class MoonTarotService final : public BaseTarotService {
    struct Rising {
        std::shared_ptr<Character> fighter;
        double battleTime;
    };

    static constexpr double INIT_DELAY = 0.5;
    static constexpr double RISING_DELAY = 2;

    void prepare() override;
    void activate() override;
    void act() override;
    void onDispose() override;

    void onCharDied(Character& fighter);
    void onBattleTimeChanged(double battleTime);
    void raise(const std::shared_ptr<Character>& fighter);
    void set();

    double _duration = 0;
    double _reviveHealth = 0;
    double _tarotStartTime = 0;
    /// The earliest first.
    std::vector<Rising> _reviveQueue;
    /// Those whom it has raised.
    Characters _charsWhoDied;
    std::vector<std::shared_ptr<ParticleSimulationObject>> _allEffects;
};

} // namespace tarrowind
