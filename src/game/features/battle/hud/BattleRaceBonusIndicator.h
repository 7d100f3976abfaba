#pragma once

#include "engine/display/Container.h"

namespace tarrowind {

class Character;
class RaceSymbol;

/// Marks a hit that earned the race bonus with the two races concerned.
class BattleRaceBonusIndicator final : public Container {
public:
    BattleRaceBonusIndicator();

    void showBonusDamage(const Character& attacker, const Character& target);

private:
    static constexpr Size SIZE{104, 36};

    static void showRace(RaceSymbol& symbol, const Character& fighter, double centerX);

    /// What rises, so that the marker itself stays where its fighter put it.
    std::shared_ptr<Container> _content;
    std::shared_ptr<RaceSymbol> _attackerSymbol;
    std::shared_ptr<RaceSymbol> _targetSymbol;
};

} // namespace tarrowind
