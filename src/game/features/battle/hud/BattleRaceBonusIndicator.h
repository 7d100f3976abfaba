#pragma once

#include "engine/display/Container.h"

namespace tarrowind {

class Character;

/// Marks a hit that earned the race bonus. It shows nothing yet.
class BattleRaceBonusIndicator final : public Container {
public:
    void showBonusDamage(const Character& /*attacker*/, const Character& /*target*/) {}
};

} // namespace tarrowind
